#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/pooled_memory.h"

namespace engine {

class Collider;

/// The colliders that a query found, the one drawn in front first. Good for the current frame.
struct Hits : std::pmr::vector<Collider*> {
  Hits() : std::pmr::vector<Collider*>(pooledMemory()) {}

  /// The one drawn in front, if its object bears `tag`, or null: whatever is in front takes a touch.
  Collider* tagged(std::string_view tag) const;
  /// The first whose object bears `tag`, whatever is drawn over it, or null. For what lies under something held, or
  /// what is near a point that no finger touches.
  Collider* taggedThrough(std::string_view tag) const;
};

}  // namespace engine
