/*
 * Runs the ship through a cycle of calm, throw and return. The timer ends in a throw to a random
 * side, where the ship stays in trouble until f_MoveToCenter is called, and the end of the glide
 * either starts the timer again or clears the sky.
 */
#include "games/hazard/storm/ship.h"

namespace game {

void C_StormShip::f_StartTilting() {
  m_completedTilts = 0;
  f_VertTilt();
  f_StartTimer();
}

Routine C_StormShip::startTimer() {
  co_await countDown(m_rotateTimer);
  f_MoveToBorder(random().side());
}

void C_StormShip::f_MoveToCenter() {
  breakFree();
  start("moveToCenter", moveToCenter());
}

Routine C_StormShip::moveToCenter() {
  co_await glideUpright();
  calmTheCub();
  // Counts first and then compares: with m_maxTilts at 3, the first two returns start a new calm
  // and the third falls through to the ending.
  if (++m_completedTilts < m_maxTilts) co_return f_StartTimer();
  mc_StormClearSky.f_ClearSky();
  mh_skelAnimationBear.queueLoop("idle");
}

Routine C_StormShip::glideUpright() {
  constexpr float kNearEnough = 0.005f;
  constexpr float kUprightAt = 0.35f;  // share of the way still to go
  const auto wayLeft = [this] { return distance2D(hull().localPosition(), {}); };
  const float wholeWay = wayLeft();
  const float heel = eulerAngles(hull().localRotation()).z;
  Vec3 velocity{0};
  while (wayLeft() > kNearEnough) {
    // Goes from 0 at the start to 1 with 35% of the way left, so from 2 units out the ship is
    // upright at 0.7. A ship already in the middle skips the loop, so this range is never empty.
    const float righted = ease::coserp(inverseLerp(wholeWay, kUprightAt * wholeWay, wayLeft()));
    hull().setLocalPosition(
        smoothDamp(hull().localPosition(), Vec3{0}, velocity, {m_smoothTime, m_maxSpeed}, frameTime()));
    hull().setLocalRotation(turnZ(C_Math::Clerp(heel, 0, righted)));
    co_await nextFrame();
  }
  // Takes up the last 0.005 units, which the loop leaves.
  resetPose();
}

}  // namespace game
