#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// Sizes and offsets are in the object's own units.
struct Circle {
  float radius;
  Vec2 centre{};
};

struct Box {
  Vec2 size;
  Vec2 centre{};
};

/// An area that follows its object, for touches and contacts.
class Collider : public Component {
 public:
  explicit Collider(Circle circle) : local_{.centre = circle.centre, .radius = circle.radius} {}
  explicit Collider(Box box)
      : local_{.centre = box.centre, .isBox = true, .halfX = {box.size.x / 2, 0}, .halfY = {0, box.size.y / 2}} {}

  /// Two colliders report a contact if at least one of them is a trigger.
  bool isTrigger = false;

  bool hasTag(std::string_view tag) const;
  Shape shape() const;
  /// Whether it is on and takes in the point, or some of the circle of `radius` about it.
  bool overlaps(Vec2 point, float radius = 0) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Shape local_;
};

}  // namespace engine
