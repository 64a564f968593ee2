#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/hits.h"
#include "engine/physics/shape.h"
#include "engine/scene/roster.h"

namespace engine {

class Body;

/// The switched-on colliders and bodies of a world.
class Physics {
 public:
  using Contact = std::pair<Collider*, Collider*>;

  Physics();

  void add(Collider& collider) { colliders_.add(collider); }
  void remove(Collider& collider);
  Roster<Body>& bodies() { return bodies_; }

  Hits hitsAt(Vec2 point, float radius = 0) const;

  /// Moves the bodies and returns the trigger contacts that have begun, good until the next step.
  std::span<const Contact> step(float seconds);

 private:
  struct Placed {
    Collider* collider;
    Shape shape;
    Rect bounds;
  };

  void findContacts();

  Roster<Collider> colliders_;
  Roster<Body> bodies_;
  std::vector<Contact> touching_;
  // Scratch space, kept so that a step allocates nothing.
  std::vector<Contact> touchedBefore_;
  std::vector<Contact> begun_;
  std::vector<Placed> placed_;
};

}  // namespace engine
