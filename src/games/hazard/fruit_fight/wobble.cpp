/*
 * Rocks a ship about its z axis in three eased swings, each starting at the angle where the last
 * one ended.
 */
#include "games/hazard/fruit_fight/wobble.h"

#include "shell/common/math.h"

namespace game {
namespace {

constexpr float kHeelRate = 8;
constexpr float kRightingRate = 4;

auto swing(Object& ship, float from, float to, float rate) {
  return animate(rate, [=, &ship](float step) { ship.setRotation(turnZ(C_Math::Sinerp(from, to, step))); });
}

}  // namespace

Routine wobble(Object& ship, float degrees) {
  // A hit of 10 degrees goes from 0 to 10, then to -5, then back to 0.
  const float rebound = -degrees / 2;
  co_await swing(ship, 0, degrees, kHeelRate);
  co_await swing(ship, degrees, rebound, kRightingRate);
  co_await swing(ship, rebound, 0, kRightingRate);
}

}  // namespace game
