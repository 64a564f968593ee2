#pragma once

#include "shell/common/game.h"

namespace game {

struct OctopusFishData {
  // Its flight after a bump: units to the left, units away from the middle lane, and degrees of tilt.
  Curve m_animX;
  Curve m_animY;
  Curve m_animRot;
  Skeleton& mh_skelAnimationFish;
  Collider& mh_collider;
  float m_speed;  // units a second, on top of the course's
};

/// Swims towards the rider while it is in view, and flees when it is bumped.
class C_OctopusFish : public Behaviour<OctopusFishData> {
 public:
  using Behaviour::Behaviour;

  void f_StateChecking() { start("stateChecking", stateChecking()); }
  /// 1 is forwards, 0 stands and -1 is backwards.
  void f_SetDirection(int _dir) { m_direction = static_cast<float>(_dir); }
  void f_RunAway();

 private:
  Routine stateChecking();
  Routine runAway();

  float m_direction = 0;
};

}  // namespace game
