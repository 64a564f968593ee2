#pragma once

#include <algorithm>
#include <limits>

#include "engine/math/vector.h"

namespace engine {

constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float factor) {
  return from + (to - from) * factor;
}

/// The factor is clamped to 0..1.
constexpr float lerp(float from, float to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }
inline Vec2 lerp(Vec2 from, Vec2 to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }
inline Vec3 lerp(Vec3 from, Vec3 to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }
inline Color lerp(Color from, Color to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }

/// Where `value` lies between the bounds, clamped to 0..1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Clamped once more at the end, because in floats the polynomial can pass 1.
constexpr float smoothstep(float step) {
  const float t = clamp01(step);
  return clamp01(t * t * (3 - 2 * t));
}

/// A straight step of at most `maxStep` that never passes the target.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);

struct Damping {
  float smoothTime;                                         // seconds
  float maxSpeed = std::numeric_limits<float>::infinity();  // units a second
};

/// One critically damped step that never passes the target. The caller keeps `velocity` between frames.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, Damping damping, float frameTime);
float smoothDamp(float current, float target, float& velocity, Damping damping, float frameTime);

}  // namespace engine
