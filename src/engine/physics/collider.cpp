/*
 * Places a collider's local shape in the world on demand and answers tag and touch queries,
 * joining the physics world while enabled.
 */
#include "engine/physics/collider.h"

#include "engine/scene/world.h"

namespace engine {

bool Collider::hasTag(std::string_view tag) const { return object().tag == tag; }

Shape Collider::shape() const {
  const Affine place = object().toScreenPlane();
  // A circle stays a circle under uneven scale and takes the longer axis: radius 3 scaled by (2,
  // 1) becomes 6.
  return {.centre = place.point(local_.centre),
          .radius = local_.radius * std::max(glm::length(place.x), glm::length(place.y)),
          .isBox = local_.isBox,
          .halfX = place.direction(local_.halfX),
          .halfY = place.direction(local_.halfY)};
}

bool Collider::overlaps(Vec2 point, float radius) const {
  const Shape area = shape();
  // The point is tested as a circle, so a `radius` of 0 still works.
  return isActive() && !area.isEmpty() && area.overlaps({.centre = point, .radius = radius});
}

void Collider::onEnable() { world().physics().add(*this); }
void Collider::onDisable() { world().physics().remove(*this); }

// Looks at the front hit alone, so a foreign tag there gives null even if a match lies behind it.
Collider* Hits::tagged(std::string_view tag) const { return !empty() && front()->hasTag(tag) ? front() : nullptr; }

Collider* Hits::taggedThrough(std::string_view tag) const {
  const auto found = std::ranges::find_if(*this, [tag](const Collider* hit) { return hit->hasTag(tag); });
  return found == end() ? nullptr : *found;
}

}  // namespace engine
