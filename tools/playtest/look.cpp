/*
 * Lists what the world holds at this moment. look walks the tree below the top object, and sightOf
 * turns an active object into a Sight, or into nothing if it has neither an active renderer nor an
 * active collider.
 */
#include "playtest/look.h"

#include "engine/engine.h"
#include "engine/render/text.h"

namespace playtest {
namespace {

using namespace engine;

template <class T>
const T* activeOn(const Object& object) {
  const T* component = object.find<T>();
  return component && component->isActive() ? component : nullptr;
}

std::optional<Sight> sightOf(const Object& object) {
  Sight sight{object.name, object.tag, object.position(), eulerAngles(object.rotation()).z, object.scale()};
  const Renderer* renderer = nullptr;
  // The first match of sprite, skeleton and text describes the object. A sprite without a picture
  // falls through to the others.
  if (const auto* sprite = activeOn<Sprite>(object); sprite && sprite->picture) {
    renderer = sprite;
    sight.picture = sprite->picture->name;
  } else if (const auto* skeleton = activeOn<Skeleton>(object)) {
    renderer = skeleton;
    sight.picture = skeleton->rig().name;
    if (const Animation* animation = skeleton->currentAnimation()) sight.animation = animation->name;
  } else if (const auto* text = activeOn<Text>(object)) {
    renderer = text;
    sight.text = text->text;
  }
  if (const auto* collider = activeOn<Collider>(object)) sight.touch = collider->shape().bounds();
  if (!renderer && !sight.touch) return std::nullopt;

  // Without a renderer, touch is sure to be set, because the return above took the other case.
  sight.visible = renderer ? renderer->isVisible() : sight.touch->overlaps(object.world().screen().view());
  if (renderer) sight.alpha = renderer->color.a;
  // Text leaves picture empty, so it gets no bounds.
  if (renderer && !sight.picture.empty()) sight.bounds = renderer->drawnBounds();
  return sight;
}

}  // namespace

std::vector<Sight> look(World& world) {
  std::vector<Sight> sights;
  world.top().forEachBelow([&sights](const Object& object) {
    if (!object.isActive()) return;
    if (auto sight = sightOf(object)) sights.push_back(std::move(*sight));
  });
  return sights;
}

}  // namespace playtest
