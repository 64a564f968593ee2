/*
 * Turns taps into travel for the bathyscaphe. A tap in another stop's zone starts a drive there,
 * and one in the zone of the current stop goes to the claw. Taps are dropped while the rope moves,
 * and travel is refused while a material flies into the house.
 */
#include "games/helping/seahorse/bathyscaphe.h"

#include "games/helping/seahorse/help.h"
#include "shell/audio/audio.h"

namespace game {
namespace {

constexpr float kSpeed = 0.75f;  // units a second

}  // namespace

void C_SeahorseBathyscaphe::f_Reset() {
  m_isMoving = m_isScaling = m_isUpDown = false;
  m_isHookEmpty = true;
  m_currentPoint = C_SeahorseBathyscapheLine::kRight;
  m_partNumber.reset();
  mh_objRopeTransf.setLocalScale({1, 0, 1});
  // Comes after the rope's scale, because the hook takes its place from the rope's end.
  mh_objHook.object().setPosition(mh_objHookPointTransf.position());
  mh_objHook.f_ResetHook();
  mh_skelAnimationBear.loop("catch_things1");
}

void C_SeahorseBathyscaphe::f_SetStartPosition() {
  object().setPosition(mc_SeahorseBathyscapheLine.f_GetPointPosition(m_currentPoint));
}

void C_SeahorseBathyscaphe::update() {
  if (pointer().pressed && !m_isScaling) f_CheckPosition(pointer().position.x);
}

void C_SeahorseBathyscaphe::f_CheckPosition(float x) {
  const int point = C_SeahorseBathyscapheLine::stopAt(x);
  f_ForceTip();
  point == m_currentPoint ? f_HookAction() : f_MoveToPoint(point);
}

// Until the first part is built, stray taps do not put the hint off.
void C_SeahorseBathyscaphe::f_ForceTip() {
  if (mc_SeahorseHouse.f_GetCompletedNumber() > 0) mc_SeahorseHelp->postpone();
}

void C_SeahorseBathyscaphe::f_MoveToPoint(int point) {
  if (m_isUpDown) return;
  m_isMoving = true;
  m_currentPoint = kUnderWay;
  C_Audio::f_PlayFX(Fx::Aqualung);
  // A tap under way changes course, and the old drive must end or both would move the vessel.
  stop("moveToPoint");
  start("moveToPoint", moveToPoint(point));
}

Routine C_SeahorseBathyscaphe::moveToPoint(int point) {
  // A change of course keeps the loop running rather than restarting it.
  if (!mh_skelAnimationBear.isPlaying("catch_things2")) mh_skelAnimationBear.loop("catch_things2");
  co_await travel(object(), mc_SeahorseBathyscapheLine.f_GetPointPosition(point), kSpeed);
  mh_skelAnimationBear.loop("catch_things1");
  m_isMoving = false;
  m_currentPoint = point;
}

}  // namespace game
