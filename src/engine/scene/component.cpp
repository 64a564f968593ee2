#include "engine/scene/component.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) catchUp();
}

bool Component::isActive() const { return enabled_ && object_->isActive(); }

void Component::catchUp() {
  if (isActive() && !std::exchange(awake_, true)) onAwake();
  if (isActive() == heardOn_) return;
  heardOn_ = !heardOn_;
  if (heardOn_) {
    world().components_.add(*this);
    onEnable();
  } else {
    world().components_.remove(*this);
    stopAll();
    onDisable();
  }
}

void Component::start(std::string_view name, Routine routine) {
  if (isActive()) world().scheduler_.start(*this, name, std::move(routine));
}

void Component::stop(std::string_view name) { world().scheduler_.stop(*this, name); }
void Component::stopAll() { world().scheduler_.stopAll(*this); }
bool Component::isRunning(std::string_view name) const { return world().scheduler_.isRunning(*this, name); }

float Component::frameTime() const { return world().frameTime(); }
const Pointer& Component::pointer() const { return world().pointer(); }
const Screen& Component::screen() const { return world().screen(); }
Random& Component::random() const { return world().random(); }
Hits Component::hitsAt(Vec2 point, float radius) const { return world().physics().hitsAt(point, radius); }

// Only when the point is on one of its own colliders is the world asked what lies in front, so that of all the buttons
// on the screen only the one under a finger makes a query.
bool Component::isInFrontAt(Vec2 point) const {
  const auto isOwnAndAt = [this, point](const Collider* collider) {
    return &collider->object() == object_ && collider->overlaps(point);
  };
  if (std::ranges::none_of(object_->findAll<Collider>(), isOwnAndAt)) return false;
  const Hits hits = hitsAt(point);
  return !hits.empty() && &hits.front()->object() == object_;
}

}  // namespace engine
