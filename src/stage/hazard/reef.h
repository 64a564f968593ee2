#pragma once

#include "games/hazard/crabs/reef_lanes.h"
#include "stage/props/basics.h"

namespace stage {

/// The height at which a ship lies off the reef.
inline constexpr float kReefWaterline = -0.01f;

/// A sandbank ringed with coral, and the four lanes across it that meet just short of the ship.
C_CrabsReefLanes& addReef(Object& root);

}  // namespace stage
