#pragma once

#include "shell/common/game.h"
#include "shell/common/math.h"

// The motions that routines are made of. Await each one; a `rate` is steps a second, so 2 takes half a second.

namespace game {

/// How near counts as there, in world units.
inline constexpr float kArrived = 0.00001f;

inline auto slide(Object& object, Vec3 from, Vec3 to, float rate, Ease shape = ease::linear) {
  return animate(rate, [=, &object](float step) { object.setPosition(lerp(from, to, shape(step))); });
}

inline auto resize(Object& object, Vec3 from, Vec3 to, float rate, Ease shape = ease::linear) {
  return animate(rate, [=, &object](float step) { object.setLocalScale(lerp(from, to, shape(step))); });
}

inline auto fade(Renderer& renderer, Color from, Color to, float rate, Ease shape = ease::linear) {
  return animate(rate, [=, &renderer](float step) { renderer.color = lerp(from, to, shape(step)); });
}

/// The way of something taken from where it was onto a point that may move on, such as a claw, a rope's end or a
/// finger: over `1 / rate` seconds, eased at both ends, after which it is on the point.
class DrawIn {
 public:
  DrawIn(Vec2 from, float rate) : from_(from), rate_(rate) {}

  /// Where it is once `seconds` more have passed, on its way to `target`.
  Vec2 next(Vec2 target, float seconds) {
    step_ = std::min(step_ + rate_ * seconds, 1.0f);
    return lerp(from_, target, smoothstep(step_));
  }
  bool isDone() const { return step_ >= 1; }

 private:
  Vec2 from_;
  float rate_;
  float step_ = 0;
};

/// The rate of a motion over `distance` that takes `1 / rate` seconds, or longer, so as to average at most `speed`
/// units a second: far things come from far at a pace that the eye can follow.
inline float rateWithin(float rate, float distance, float speed) {
  return std::min(rate, speed / std::max(distance, kArrived));
}

/// Draws `object` in onto `target()`, which may move, as `DrawIn` does; it goes on in the frame after it is there.
template <class Target>
Routine drawIn(Object& object, Target target, float rate) {
  DrawIn way(object.position(), rate);
  do {
    object.setPosition2D(way.next(target(), object.world().frameTime()));
    co_await nextFrame();
  } while (!way.isDone());
}

/// Straight to a world position at `speed` units a second.
Routine travel(Object& object, Vec3 target, float speed);

/// To a world position with critically damped smoothing.
Routine glide(Object& object, Vec3 target, Damping damping);

/// Floats out to a random point within `radius` and back, for ever.
Routine drift(Object& object, float radius, float rate);

/// Plays an animation `times` times in a row.
Routine perform(Skeleton& skeleton, std::string_view animation, int times);

/// The angle about z, in degrees, that points something hanging down from `anchor` at `target`.
inline float aimAngle(Vec2 anchor, Vec2 target) {
  return std::atan2(anchor.y - target.y, anchor.x - target.x) * kDegreesPerRadian - 90;
}

}  // namespace game
