#include "games/hazard/octopus/fish.h"

namespace game {

// A bump can push it out of view again. It must swim on when it returns, or it would lag into the next pair's gap.
Routine C_OctopusFish::stateChecking() {
  while (true) {
    if (mh_skelAnimationFish.isVisible()) object().translate({m_direction * m_speed * frameTime(), 0, 0});
    co_await nextFrame();
  }
}

void C_OctopusFish::f_RunAway() {
  stopAll();
  mh_collider.setEnabled(false);
  start("runAway", runAway());
}

Routine C_OctopusFish::runAway() {
  constexpr float kFright = 0.66f;  // seconds
  constexpr float kFlightRate = 0.5f;
  const bool canBump = mh_skelAnimationFish.rig().findAnimation("bump") != nullptr;
  mh_skelAnimationFish.playOnce(canBump ? "bump" : "catch");
  mh_skelAnimationFish.queueLoop(canBump ? "swim" : "idle");
  co_await seconds(kFright);

  const Vec3 from = object().position();
  const float outwards = glm::sign(from.y);
  co_await animate(kFlightRate, [&](float step) {
    object().setPosition(from + Vec3{-m_animX(step), m_animY(step) * outwards, 0});
    object().setLocalRotation(fromEuler({0, -180, m_animRot(step) * outwards}));
  });
  object().setActive(false);
}

}  // namespace game
