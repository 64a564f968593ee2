#pragma once

#include "engine/math/rect.h"

namespace engine {

/// A collider as it lies in the world at one moment: a circle, or a box that may be turned or sheared.
struct Shape {
  Vec2 centre{};
  float radius = 0;
  bool isBox = false;
  Vec2 halfX{};  // from the centre of a box to the middle of two of its sides
  Vec2 halfY{};

  Rect bounds() const;
  /// Scaled down to nothing, so that it cannot be touched.
  bool isEmpty() const;
  bool overlaps(const Shape& other) const;
};

}  // namespace engine
