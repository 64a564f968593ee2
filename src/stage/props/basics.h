#pragma once

#include "engine/assets/picture.h"
#include "shell/common/game.h"

// The small words that scene data is written in. Positions are local to the parent.

namespace stage {

using namespace game;

/// The world x of the edges of the widest screen.
inline constexpr float kWidestEdge = Screen::kWidest;

/// World units from the pixels of the art, where y runs down.
constexpr Vec2 px(float x, float y) { return {x / kPixelsPerUnit, -y / kPixelsPerUnit}; }

/// These throw an error that names what does not exist.
const Picture& picture(std::string_view name);
const Rig& rig(std::string_view name);

struct Place {
  Vec2 at{};
  float scale = 1;
  float angle = 0;  // degrees, anticlockwise
  bool mirrored = false;
};

Object& addObject(Object& parent, std::string name, Place place);

/// A new object, named after the picture, that shows it.
Sprite& addSprite(Object& parent, std::string_view pictureName, Sorting sorting, Place place = {});
/// A new object whose picture a behaviour will choose.
Sprite& addBlankSprite(Object& parent, std::string name, Sorting sorting, Place place = {});
/// A new object, named after the rig, that loops `animation`.
Skeleton& addRig(Object& parent, std::string_view rigName, Sorting sorting, Place place = {},
                 std::string_view animation = "idle");

/// Gives `object` a collider and its tag. `Shape` is `Circle` or `Box`.
template <class Shape>
Collider& addCollider(Object& object, std::string tag, Shape shape) {
  object.tag = std::move(tag);
  return object.add<Collider>(shape);
}

template <class Shape>
Collider& addTrigger(Object& object, std::string tag, Shape shape) {
  Collider& collider = addCollider(object, std::move(tag), shape);
  collider.isTrigger = true;
  return collider;
}

/// An empty object on the screen's left (-1) or right (1) edge, for what must hold to it.
Object& addEdge(Object& root, int side);

/// A picture stretched across the widest screen, between two heights.
Sprite& addBand(Object& parent, std::string_view pictureName, Sorting sorting, float bottom, float top);
/// One colour over the whole screen.
Sprite& addCover(Object& parent, Color color, Sorting sorting);

/// An object that slides left for ever, and jumps back every `period` units.
Object& addScroller(Object& parent, std::string name, float period, float speed);

struct Strip {
  float y;
  float speed = 0;  // units a second, leftwards
  float skirt = 0;  // units of flat colour below the tile
};

/// A tile repeated across the screen.
Sprite& addStrip(Object& parent, std::string_view pictureName, Sorting sorting, Strip strip);

/// An empty object that swings to and fro by `range` to each side; `time` is half a swing, in seconds.
Object& addSway(Object& parent, float range, float time);
/// The same, up and down.
Object& addBob(Object& parent, float range, float time);

}  // namespace stage
