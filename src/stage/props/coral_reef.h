#pragma once

#include "stage/props/basics.h"

// The reef where the octopus lives. It stands just behind the sand of `addDeep`, and is hazy with distance.

namespace stage {

/// Between the far reef and the sand.
inline constexpr Sorting kBehindTheSand{Layer::Sea, 103};
/// Behind the far reef.
inline constexpr Sorting kFarInTheBlue{Layer::Sea, 101};

enum class CoralHead { mound, tower };

/// Boulders grown with coral. `place` is their foot, and `hue` picks the colour that the corals begin with.
void addCoralHead(Object& parent, CoralHead shape, Place place, size_t hue);

/// Three tall stalks. `place` is the root of the middle one.
void addKelp(Object& parent, Place place);

void addShoal(Object& parent, Place place);

}  // namespace stage
