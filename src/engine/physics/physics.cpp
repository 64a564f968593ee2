#include "engine/physics/physics.h"

#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr size_t kRoom = 256;

/// Where an object stands in the drawing: by the foremost picture on or below it, or else by its parent.
DrawRank rankOf(const Object& object) {
  std::optional<DrawRank> foremost;
  object.forEachBelow([&foremost](const Object& part) {
    const Renderer* renderer = part.find<Renderer>();
    if (renderer && renderer->isActive() && renderer->rank() > foremost) foremost = renderer->rank();
  });
  if (foremost) return *foremost;
  const Renderer* above = object.findAbove<Renderer>();
  return above ? above->rank() : DrawRank{};
}

}  // namespace

Physics::Physics() {
  for (auto* contacts : {&touching_, &touchedBefore_, &begun_}) contacts->reserve(kRoom);
  placed_.reserve(kRoom);
}

void Physics::remove(Collider& collider) {
  colliders_.remove(collider);
  std::erase_if(touching_, [&collider](const Contact& c) { return c.first == &collider || c.second == &collider; });
}

// Each hit's rank is found once; those of equal rank keep the roster's order.
Hits Physics::hitsAt(Vec2 point, float radius) const {
  std::pmr::vector<std::pair<DrawRank, Collider*>> ranked(pooledMemory());
  colliders_.forEach([&](Collider& collider) {
    if (collider.overlaps(point, radius)) ranked.emplace_back(rankOf(collider.object()), &collider);
  });
  std::ranges::stable_sort(ranked, std::ranges::greater{}, &std::pair<DrawRank, Collider*>::first);
  Hits hits;
  hits.reserve(ranked.size());
  for (const auto& [rank, collider] : ranked) hits.push_back(collider);
  return hits;
}

std::span<const Physics::Contact> Physics::step(float seconds) {
  bodies_.closeGaps();
  colliders_.closeGaps();
  bodies_.forEach([seconds](Body& body) { body.step(seconds); });

  touchedBefore_.swap(touching_);
  findContacts();
  begun_.clear();
  std::ranges::copy_if(touching_, std::back_inserter(begun_),
                       [this](const Contact& contact) { return std::ranges::count(touchedBefore_, contact) == 0; });
  return begun_;
}

// A pair always comes in the roster's order, which does not change while both stay on.
void Physics::findContacts() {
  placed_.clear();
  colliders_.forEach([this](Collider& collider) {
    const Shape shape = collider.shape();
    if (!shape.isEmpty()) placed_.push_back({&collider, shape, shape.bounds()});
  });
  touching_.clear();
  for (auto a = placed_.begin(); a != placed_.end(); ++a) {
    for (auto b = a + 1; b != placed_.end(); ++b) {
      if (!a->collider->isTrigger && !b->collider->isTrigger) continue;
      if (a->bounds.overlaps(b->bounds) && a->shape.overlaps(b->shape))
        touching_.emplace_back(a->collider, b->collider);
    }
  }
}

}  // namespace engine
