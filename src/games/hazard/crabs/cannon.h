#pragma once

#include "games/hazard/crabs/bubbles_pool.h"

namespace game {

struct CrabsCannonData {
  Object& mh_objTube;      // points down its local -y
  Object& mh_objGunpoint;  // its muzzle; only a tap lower than this shoots
  float m_rechargeTime;    // seconds
  C_CrabsBubblesPool& mc_CrabsBubblesPool;
};

/// Takes the child's taps: one on a floating crab pops its bubble, and any other shoots a new one.
class C_CrabsCannon : public Behaviour<CrabsCannonData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetCannon();
  bool f_CheckRecharging() const { return m_currentTime > 0; }
  Vec3 f_GetTubePosition() const { return mh_objTube.position(); }

 private:
  void update() override;

  /// Pops the bubble under the finger, and tells whether there was one.
  bool f_CheckBubble();
  void f_Fire(Vec2 target);
  float f_GetAngle(Vec2 target) const;
  void f_SetRotation(Vec2 target) { mh_objTube.setRotation(turnZ(f_GetAngle(target))); }
  void f_StartTimer() { start("countTime", countTime()); }
  void f_ResetTimer();
  Routine countTime();

  float m_currentTime = 0;  // seconds since the shot; 0 once it is ready
};

}  // namespace game
