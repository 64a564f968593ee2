/*
 * Holds a rectangle as two corners; its tests expect `min` not to exceed `max`.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rectangle along the axes.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 centre() const { return (min + max) / 2.0f; }
  Vec2 size() const { return max - min; }
  Rect moved(Vec2 by) const { return {min + by, max + by}; }
  Rect grown(float margin) const { return {min - margin, max + margin}; }
  // A default rectangle is the point (0, 0), so joining onto one takes in the origin.
  Rect joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  bool contains(Vec2 point) const { return overlaps({point, point}); }
  // Edges count: rectangles that merely touch overlap, and `contains` relies on this for its
  // rectangle of no size.
  bool overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

}  // namespace engine
