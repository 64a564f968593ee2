/*
 * Answers what a scene shows and queues gestures for it; looking changes nothing, and drag() only
 * appends to the caller's queue.
 */
#include "playtest/turn.h"

#include "shell/common/hint_hand.h"

namespace playtest {

// An empty list also counts as none in sight, so a patient player gets true in a scene without
// hint hands.
bool Turn::waitsForHint() const {
  return isPatient() && std::ranges::none_of(all<game::HintHand>(), &game::HintHand::isInSight);
}

const Object* Turn::named(std::string_view name) const {
  const Object* found = nullptr;
  root_.forEachBelow([&](const Object& object) {
    if (!found && object.isActive() && object.name == name) found = &object;
  });
  return found;
}

std::vector<const Collider*> Turn::touchable(std::string_view tag) const {
  const Rect view = root_.world().screen().view();
  std::vector<const Collider*> found;
  root_.forEachBelow([&](const Object& object) {
    const Collider* collider = object.tag == tag ? object.find<Collider>() : nullptr;
    if (collider && collider->isActive() && !collider->shape().isEmpty() && view.contains(centreOf(*collider))) {
      found.push_back(collider);
    }
  });
  return found;
}

void Turn::drag(Vec2 from, Vec2 to, float seconds) {
  // Both ends are clamped to the view as it is on queueing, not when the gesture is made.
  const Screen& screen = root_.world().screen();
  gestures_.push_back(
      {.duration = seconds, .touches = true, .from = screen.clampToView(from), .to = screen.clampToView(to)});
}

}  // namespace playtest
