#pragma once

#include <cmath>

#include "engine/math/interpolate.h"
#include "engine/math/rotation.h"

namespace game {

/// The easing behind the game's motions. `T` is a float, a vector or a colour; a vector is eased per component.
class C_Math {
 public:
  using Quat = engine::Quat;
  using Vec3 = engine::Vec3;

  /// Starts fast and ends slowly.
  template <class T = float>
  static T Sinerp(T from, T to, float step) {
    return engine::lerp(from, to, std::sin(step * engine::kPi * 0.5f));
  }
  /// Starts slowly and ends fast.
  template <class T = float>
  static T Coserp(T from, T to, float step) {
    return engine::lerp(from, to, 1 - std::cos(step * engine::kPi * 0.5f));
  }
  template <class T>
  static T Hermite(T from, T to, float step) {
    return engine::lerp(from, to, step * step * (3 - 2 * step));
  }
  template <class T>
  static T Quadratic(T start, T end, float value) {
    return engine::lerp(start, end, std::sqrt(value));
  }
  /// Overshoots and settles.
  template <class T>
  static T Berp(T from, T to, float step) {
    return engine::lerpUnclamped(from, to, boing(step));
  }
  template <class T>
  static T SmoothStep(T x, float min, float max) {
    const T v = (glm::clamp(x, min, max) - min) / (max - min);
    return v * v * (3.0f - 2.0f * v);
  }

  /// Half-way out and back as `t` goes from 0 to 1.
  static float SemiCircle(float from, float to, float t);
  static float QuarterCircle(float from, float to, float t, bool positive);
  /// Between two angles in degrees, the shorter way round. Nothing is clamped or wrapped.
  static float Clerp(float from, float to, float step);
  /// Not clamped.
  static float Lerp(float from, float to, float step) { return (1 - step) * from + step * to; }

  static float Bounce(float x, float bounces);
  static engine::Vec2 Bounce(engine::Vec2 x, float bounces) { return {Bounce(x.x, bounces), Bounce(x.y, bounces)}; }
  static Vec3 Bounce(Vec3 x, float bounces) { return {Bounce(engine::Vec2(x), bounces), Bounce(x.z, bounces)}; }
  static engine::Color Bounce(engine::Color from, engine::Color to, float step, float bounces);

  static Quat QuaternionSmoothStep(Quat from, Quat to, float t);
  /// Per component and not normalised: for rotations a few degrees apart.
  static Quat Blend(Quat from, Quat to, float t);
  static Quat QuaternionSmoothDamp(Quat currentRotation, Quat endRotation, Quat& derivative, float smoothTime,
                                   float frameTime);
  static float InertialDamp(float previousValue, float targetValue, float smoothTime, float frameTime);

  /// On the endless line through the two points.
  static Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
  /// Between the two points.
  static Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);

  static bool Approx(float val, float about, float range) { return std::abs(val - about) < range; }
  static bool Approx(Vec3 val, Vec3 about, float range) { return glm::dot(val - about, val - about) < range * range; }

 private:
  static float boing(float step);
};

/// The same curves as shapes from 0 to 1, for motions that take their ease as an argument.
using Ease = float (*)(float step);

namespace ease {

inline float linear(float step) { return step; }
inline float smooth(float step) { return engine::smoothstep(step); }
inline float sinerp(float step) { return C_Math::Sinerp(0.0f, 1.0f, step); }
inline float coserp(float step) { return C_Math::Coserp(0.0f, 1.0f, step); }

}  // namespace ease
}  // namespace game
