#pragma once

#include <cmath>

#include "engine/math/rect.h"

namespace engine {

/// A placement in the plane of the screen: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  /// Scales, then turns anticlockwise, then moves.
  static Affine of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees / kDegreesPerRadian);
    const float cosine = std::cos(degrees / kDegreesPerRadian);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 point(Vec2 p) const { return direction(p) + origin; }

  Rect bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::around(point(rect.centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }

  Affine operator*(const Affine& inner) const { return {direction(inner.x), direction(inner.y), point(inner.origin)}; }
};

}  // namespace engine
