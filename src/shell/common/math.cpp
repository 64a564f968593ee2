/*
 * Computes easing curves, angle and rotation blends, damping steps and nearest points from the
 * arguments alone. Nothing is kept here between calls: whoever damps a rotation holds its
 * `derivative` and passes it back each frame.
 */
#include "shell/common/math.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace game {

using namespace engine;

namespace {

/// Where the foot of `point` lies on the line: 0 at its start, 1 at its end.
float shareAlong(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  const Vec3 line = lineEnd - lineStart;
  const float squaredLength = glm::dot(line, line);
  // A line of no length has no direction to divide by, so its start is the nearest point.
  return squaredLength > 0 ? glm::dot(point - lineStart, line) / squaredLength : 0;
}

}  // namespace

float C_Math::boing(float step) {
  // The clamp keeps the base of `pow` from going negative. The curve is 0 at 0 and 1 at 1, but
  // already about 1.05 at 0.5, which is the overshoot.
  const float s = clamp01(step);
  return (std::sin(s * kPi * (0.2f + 2.5f * s * s * s)) * std::pow(1 - s, 2.2f) + s) * (1 + 1.2f * (1 - s));
}

float C_Math::SemiCircle(float from, float to, float t) {
  // The root is 0 at both ends and 0.5 in the middle; `t` must stay within 0 to 1, or it is taken
  // of a negative number.
  return lerp(from, to, std::sqrt(0.25f - (t - 0.5f) * (t - 0.5f)));
}

float C_Math::QuarterCircle(float from, float to, float t, bool positive) {
  const float value = lerp(from, to, std::sqrt(1 - (t - 1) * (t - 1)));
  return positive ? value : -value;
}

float C_Math::Clerp(float from, float to, float step) {
  float turn = to - from;
  // From 350 to 10 the turn is -340, which becomes 20, so half-way is 360 and not 0.
  if (turn < -180) {
    turn += 360;
  } else if (turn > 180) {
    turn -= 360;
  }
  return from + turn * step;
}

float C_Math::Bounce(float x, float bounces) { return std::abs(std::sin((x + 1) * (x + 1) * bounces) * (1 - x)); }

Color C_Math::Bounce(Color from, Color to, float step, float bounces) { return lerp(from, to, Bounce(step, bounces)); }

Quat C_Math::QuaternionSmoothStep(Quat from, Quat to, float t) {
  if (t <= 0) return from;
  if (t >= 1) return to;
  return Blend(from, to, t * t * (3 - 2 * t));
}

Quat C_Math::Blend(Quat from, Quat to, float t) { return lerpUnclamped(from, to, t); }

Quat C_Math::QuaternionSmoothDamp(Quat currentRotation, Quat endRotation, Quat& derivative, float smoothTime,
                                  float frameTime) {
  if (frameTime <= 0) return currentRotation;
  // A quaternion and its negative are the same rotation; flipping the sign makes the components
  // take the shorter way.
  if (glm::dot(currentRotation, endRotation) <= 0) endRotation = -endRotation;
  Quat result = currentRotation;
  for (int i = 0; i < Quat::length(); ++i) {
    result[i] = smoothDamp(currentRotation[i], endRotation[i], derivative[i], {smoothTime}, frameTime);
  }
  result = glm::normalize(result);
  // Normalising has moved the result, so the rate is taken from the step really made, for the next
  // frame to continue from.
  derivative = (result - currentRotation) / frameTime;
  return result;
}

float C_Math::InertialDamp(float previousValue, float targetValue, float smoothTime, float frameTime) {
  return targetValue + (previousValue - targetValue) * (1 - frameTime / smoothTime);
}

Vec3 C_Math::NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  return lerpUnclamped(lineStart, lineEnd, shareAlong(lineStart, lineEnd, point));
}

Vec3 C_Math::NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  // The share is held between 0 and 1 here, so a point beyond an end gives that end.
  return lerp(lineStart, lineEnd, shareAlong(lineStart, lineEnd, point));
}

}  // namespace game
