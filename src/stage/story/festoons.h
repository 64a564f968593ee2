#pragma once

#include "stage/props/basics.h"
#include "story/ending/crystals/cascade.h"

// The endings' decorations, laid out from small pieces so that they stay crisp at any size.

namespace stage {

/// A cord that sags between two points, with a coloured lamp every so often. Gives the lamps' lights, which are on.
std::vector<Object*> addFairyLights(Object& parent, Sorting sorting, Vec2 from, Vec2 to, float sag);

/// The five bands of a rainbow around `middle`, outermost first. Each is drawn from right to left when played.
std::vector<Cascade*> addRainbow(Object& root, Vec2 middle, float radius);

/// Shows `pieces` in turn behind a trail of sparkles.
Cascade& addCascade(Object& parent, std::vector<Object*> pieces, Sorting sorting, float time);

}  // namespace stage
