/*
 * Brings the ship back after a tornado with two routines that run side by side, one moving it to
 * the middle and one turning it upright. Whichever tornado is next waits for the first of them,
 * which starts the vortex's timer on arrival.
 */
#include "games/hazard/tornado/ship.h"

#include "games/hazard/tornado/vortex.h"

namespace game {

void C_TornadoShip::f_MoveToCenter() {
  f_InteruptTilt();
  start("moveToCenter", moveToCenter());
}

void C_TornadoShip::f_InteruptTilt() {
  breakFree();
  start("interuptTilt", interuptTilt());
}

Routine C_TornadoShip::moveToCenter() {
  constexpr float kHaste = 1.5f;  // times the speed of the drift
  // An exact comparison works because moveTowards lands on its target instead of passing it.
  while (hull().localPosition().x != 0) {
    hull().setLocalPosition(moveTowards(hull().localPosition(), Vec3{0}, kHaste * m_speed * frameTime()));
    co_await nextFrame();
  }
  // The vortex counts a tornado before it sends the ship home, so after the last one no new timer
  // starts.
  if (!mc_TornadoVortex->areAllSentAway()) co_return mc_TornadoVortex->f_StartTimer();
  while (isRunning("interuptTilt")) co_await nextFrame();  // its end would replace what is queued
  mh_skelAnimationBear.queueLoop("idle");
}

Routine C_TornadoShip::interuptTilt() {
  constexpr float kRightingSpeed = 35;  // degrees a second
  const float lean = glm::sign(hull().localRotation().z);
  // Ends when the rotation reaches or crosses zero, whichever side it leaned to. A lean of 7
  // degrees takes 0.2 seconds, and an upright ship skips the loop.
  while (hull().localRotation().z * lean > 0) {
    hull().rotateZ(-lean * kRightingSpeed * frameTime());
    co_await nextFrame();
  }
  // Removes the overshoot of the last step.
  hull().setLocalRotation(kNoRotation);
  calmTheCub();
}

}  // namespace game
