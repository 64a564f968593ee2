#pragma once

#include "games/helping/drown/animals_pool.h"
#include "shell/common/hint_hand.h"

namespace game {

struct DrownHelpData {
  C_DrownAnimalsPool& mc_DrownAnimalsPool;
  float m_timer;  // seconds without a catch before the hand shows
};

/// Pulses over an animal that is still in the water.
class C_DrownHelp : public Behaviour<DrownHelpData, HintHand> {
 public:
  using Behaviour::Behaviour;

  /// Does not stop a timer that is already running.
  void f_StartTimer() { start("startTimer", startTimer()); }
  void f_ShowHelp();
  void f_HideHelp();
  void f_EndHelp() { f_HideHelp(); }

 private:
  Routine startTimer();
  Routine showHelp();
  Routine followAnimal();
  Routine hideHelp();
};

}  // namespace game
