#pragma once

#include "stage/props/fleet.h"
#include "story/kit/drag_hint.h"

// What the opening and the endings share: a gift box that is dragged between ship and shore.

namespace stage {

/// Gives the box a generous collider, and sparkles that ask for a touch.
void makeDraggable(C_Box& box);

/// Twinkles that rise from an area above the object's origin, for as long as it is on.
void addTwinkles(Object& parent, Vec2 at, Vec2 area);

/// Smoke from a chimney whose mouth is at `at`.
void addSmoke(Object& parent, Vec2 at, Sorting sorting, Color color);

/// Asks where the box stands on the current ship.
std::function<Vec3()> deckOf(const ShipsPool& ships);
std::function<Vec3()> placeOf(const Object& point);

/// A hand that shows after `timer` idle seconds, and moves slowly enough for a child to follow.
DragHintData dragHint(Link<DragHolder> holder, std::function<Vec3()> from, std::function<Vec3()> to, float timer);

}  // namespace stage
