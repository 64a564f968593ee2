/*
 * Moves objects a step each frame and plays animations in sequence. `travel` and `glide` end by
 * themselves, while `drift` runs until it is stopped from outside.
 */
#include "shell/common/motions.h"

namespace game {

// These two keep their own position, because going through the parents' transforms each frame would round it.

Routine travel(Object& object, Vec3 target, float speed) {
  for (Vec3 at = object.position(); distance2D(at, target) > kArrived;) {
    at = moveTowards(at, target, speed * object.world().frameTime());
    object.setPosition(at);
    co_await nextFrame();
  }
  // The loop measures only x and y and stops just short, so this sets the exact place and the
  // target's z.
  object.setPosition(target);
}

Routine glide(Object& object, Vec3 target, Damping damping) {
  Vec3 velocity{0};
  for (Vec3 offset = object.position() - target; distance2D(offset, {}) > kArrived;) {
    offset = smoothDamp(offset, Vec3{0}, velocity, damping, object.world().frameTime());
    object.setPosition(target + offset);
    co_await nextFrame();
  }
  object.setPosition(target);
}

Routine drift(Object& object, float radius, float rate) {
  while (true) {
    const Vec3 home = object.position();
    const Vec3 away{Vec2(home) + object.world().random().insideUnitCircle() * radius, 0};
    // With a `rate` of 0.5 each way takes two seconds, so a round takes four.
    co_await slide(object, home, away, rate, ease::smooth);
    co_await slide(object, away, home, rate, ease::smooth);
  }
}

Routine perform(Skeleton& skeleton, std::string_view animation, int times) {
  // Each playing is awaited before the next; zero `times` plays nothing.
  for (int played = 0; played < times; ++played) co_await skeleton.play(animation);
}

}  // namespace game
