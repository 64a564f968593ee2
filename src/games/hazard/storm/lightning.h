#pragma once

#include "shell/common/game.h"

namespace game {

struct StormLightningData {
  std::vector<Skeleton*> mmh_objLightnings;  // one that has an "idle" goes back to it between strikes
  float m_timer;                             // seconds between two strikes
};

/// Strikes from the moment it is switched on.
class C_StormLightning : public Behaviour<StormLightningData> {
 public:
  using Behaviour::Behaviour;

  void f_StartTimer() { start("startTimer", startTimer()); }
  void f_Hit();
  /// A strike that has begun plays out.
  void f_StopLightning();

 private:
  void onEnable() override { f_StartTimer(); }
  Routine startTimer();
};

}  // namespace game
