#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/pooled_memory.h"

namespace engine {

class Collider;

/// The colliders that a query found, the one drawn in front first. Good for the current frame.
struct Hits : std::pmr::vector<Collider*> {
  Hits() : std::pmr::vector<Collider*>(pooledMemory()) {}

  /// The first whose object bears `tag`, or null.
  Collider* tagged(std::string_view tag) const;
};

}  // namespace engine
