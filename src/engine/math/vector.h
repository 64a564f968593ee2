#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// Red, green, blue and straight (not premultiplied) alpha, each 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegreesPerRadian = 57.29578f;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{1, 1, 1, 0};

/// The colour written as 0xRRGGBB.
constexpr Color rgb(unsigned hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color withAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// The same scale along x and y, with z left at 1.
constexpr Vec3 flatScale(float scale) { return {scale, scale, 1}; }

/// The distance as seen on the screen: z is left out.
inline float distance2D(Vec2 a, Vec2 b) { return glm::distance(a, b); }

}  // namespace engine
