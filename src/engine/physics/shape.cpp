#include "engine/physics/shape.h"

#include <array>

#include "engine/math/interpolate.h"

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How far a box reaches from its centre across `side`, in units of that side's length.
float reachAcross(const Shape& box, Vec2 side) {
  return std::abs(cross(side, box.halfX)) + std::abs(cross(side, box.halfY));
}

/// Two boxes overlap unless one of their sides divides them. `b` may be a bare point.
bool boxesOverlap(const Shape& a, const Shape& b) {
  return std::ranges::none_of(std::array{a.halfX, a.halfY, b.halfX, b.halfY}, [&](Vec2 side) {
    return std::abs(cross(side, b.centre - a.centre)) > reachAcross(a, side) + reachAcross(b, side);
  });
}

float distanceToSide(Vec2 point, Vec2 middle, Vec2 half) {
  const float along = std::clamp(glm::dot(point - middle, half) / glm::dot(half, half), -1.0f, 1.0f);
  return distance2D(point, middle + half * along);
}

bool boxOverlapsCircle(const Shape& box, const Shape& circle) {
  if (boxesOverlap(box, {.centre = circle.centre})) return true;
  return std::ranges::any_of(std::array{-1.0f, 1.0f}, [&](float sign) {
    return distanceToSide(circle.centre, box.centre + box.halfX * sign, box.halfY) <= circle.radius ||
           distanceToSide(circle.centre, box.centre + box.halfY * sign, box.halfX) <= circle.radius;
  });
}

}  // namespace

Rect Shape::bounds() const {
  return Rect::around(centre, 2.0f * (isBox ? glm::abs(halfX) + glm::abs(halfY) : Vec2{radius}));
}

bool Shape::isEmpty() const {
  constexpr float kNothing = 1e-12f;
  return (isBox ? std::abs(cross(halfX, halfY)) : radius) < kNothing;
}

bool Shape::overlaps(const Shape& other) const {
  if (isBox && other.isBox) return boxesOverlap(*this, other);
  if (isBox) return boxOverlapsCircle(*this, other);
  if (other.isBox) return boxOverlapsCircle(other, *this);
  return distance2D(centre, other.centre) <= radius + other.radius;
}

}  // namespace engine
