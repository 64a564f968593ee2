#pragma once

#include "games/helping/seahorse/bathyscaphe.h"
#include "shell/common/hint_hand.h"

namespace game {

struct SeahorseHelpData {
  Curve m_animScale;  // the shape of one pulse
  float m_time;       // idle seconds before the hand shows
  C_SeahorseMaterialsPool& mc_SeahorseMaterialsPool;
  C_SeahorseHouse& mc_SeahorseHouse;
  C_SeahorseBathyscaphe& mc_SeahorseBathyscaphe;
};

/// Pulses over the material to fetch, or over the place of the one in the claw.
class C_SeahorseHelp : public Behaviour<SeahorseHelpData, HintHand> {
 public:
  using Behaviour::Behaviour;

  void f_StartTimer();
  /// Ends the hint and its timer, and fades the hand out.
  void f_Interupt();
  /// Both: the child has done something.
  void postpone();

  /// Where the hand would point now.
  Vec2 target() const;
  /// The last two parts are left to the child.
  bool hasHintsLeft() const;

 private:
  void f_StopTimer() { stop("startTimer"); }
  void f_ShowOnPoint();
  Routine startTimer();
  Routine showOnPoint();
  Routine hideHand();
};

}  // namespace game
