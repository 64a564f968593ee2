#pragma once

#include "games/helping/jaws.h"
#include "stage/props/basics.h"

namespace stage {

/// The middle of what the jaws hold, in the claw's own units.
inline constexpr Vec2 kClawGrasp = px(0, 80);

/// A shut claw that hangs from its object's origin. The jaws are drawn at `sorting`, and the hub one order above.
Jaws& addClaw(Object& parent, Sorting sorting, Place place = {});

}  // namespace stage
