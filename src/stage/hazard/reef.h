#pragma once

#include "games/hazard/crabs/reef_lanes.h"
#include "stage/props/basics.h"

namespace stage {

/// The height at which a ship lies off the reef.
inline constexpr float kReefWaterline = 0.16f;

/// A lagoon with four spits of sand that meet just short of the ship, and the lanes along them.
C_CrabsReefLanes& addReef(Object& root);

}  // namespace stage
