/*
 * Draws numbers from one 64-bit state, so the same seed and the same calls give the same results.
 */
#include "engine/math/random.h"

#include <cmath>

namespace engine {

// SplitMix64.
std::uint32_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::integer(int min, int max) {
  // An empty range leaves the state as it was.
  if (max <= min) return min;
  // Scales the draw instead of taking a remainder: for a width of 6, a draw of 0x80000000 gives 3.
  return min + static_cast<int>((next() * static_cast<std::uint64_t>(max - min)) >> 32);
}

float Random::real(float min, float max) {
  constexpr float kSteps = 1 << 24;  // as many as a float holds exactly
  return min + (max - min) * (static_cast<float>(next() >> 8) / kSteps);
}

Vec2 Random::insideUnitCircle() {
  const float angle = real(0, 2 * kPi);
  // The root spreads points evenly by area; without it they would crowd the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(real(0, 1));
}

}  // namespace engine
