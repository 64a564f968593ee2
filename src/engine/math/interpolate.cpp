/*
 * Moves values towards a target, either by a capped straight step or by a damped spring whose
 * velocity carries over between calls.
 */
#include "engine/math/interpolate.h"

namespace engine {

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  if (distance <= maxStep || distance == 0) return target;
  return current + (target - current) * (maxStep / distance);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, Damping damping, float frameTime) {
  constexpr float kShortestTime = 0.0001f;
  // The floor keeps `omega` finite when the smooth time is 0.
  const float smoothTime = std::max(damping.smoothTime, kShortestTime);
  const float omega = 2 / smoothTime;
  const float x = omega * frameTime;
  // For x = 1 this gives 0.3683, where exp(-1) is 0.3679.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)

  // The speed limit acts by aiming no further ahead than that speed would reach.
  const Vec3 aim = moveTowards(current, target, damping.maxSpeed * smoothTime);
  const Vec3 offset = current - aim;
  const Vec3 push = (velocity + omega * offset) * frameTime;
  velocity = (velocity - omega * push) * decay;
  const Vec3 next = aim + (offset + push) * decay;

  // A positive product means that the step went past the real target, so it lands there and drops
  // its speed, or the next call would carry on beyond.
  if (glm::dot(target - current, next - target) > 0) {
    velocity = Vec3{0};
    return target;
  }
  return next;
}

// Runs the vector version along x alone, so both share one set of rules.
float smoothDamp(float current, float target, float& velocity, Damping damping, float frameTime) {
  Vec3 along{velocity, 0, 0};
  const float next = smoothDamp({current, 0, 0}, {target, 0, 0}, along, damping, frameTime).x;
  velocity = along.x;
  return next;
}

}  // namespace engine
