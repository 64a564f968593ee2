#pragma once

#include "games/helping/seahorse/engine.h"
#include "stage/props/basics.h"

namespace stage {

struct Bathyscaphe {
  Skeleton& cub;
  C_SeahorseEngine& propeller;
};

/// What hangs under the bathyscaphe is drawn here, behind its hull.
inline constexpr Sorting kUnderBathyscaphe{Layer::Actors, 0};

/// Makes `vessel` the yellow bathyscaphe, with the cub in its dome. Its origin is where the rope leaves its keel.
Bathyscaphe furnishBathyscaphe(Object& vessel);

}  // namespace stage
