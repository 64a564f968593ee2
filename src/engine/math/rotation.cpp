#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/interpolate.h"

namespace engine {
namespace {

Quat turnAbout(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

float wrappedDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float wrapped = degrees < 0 ? degrees + 360 : degrees + 0.0f;  // adding zero turns -0 into 0
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat turnZ(float degrees) { return turnAbout({0, 0, 1}, degrees); }

Quat fromEuler(Vec3 degrees) {
  return turnAbout({0, 1, 0}, degrees.y) * turnAbout({1, 0, 0}, degrees.x) * turnZ(degrees.z);
}

Vec3 eulerAngles(Quat rotation) {
  constexpr float kUpright = 0.999999f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sineX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = wrappedDegrees(std::asin(sineX));
  // At a quarter turn about x the other two axes coincide, and y takes the whole angle.
  if (std::abs(sineX) > kUpright) return {x, wrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, wrappedDegrees(std::atan2(m[2][0], m[2][2])), wrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat slerp(Quat from, Quat to, float factor) { return glm::slerp(from, to, clamp01(factor)); }

}  // namespace engine
