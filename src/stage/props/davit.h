#pragma once

#include "stage/props/fleet.h"

namespace stage {

/// What hangs from a davit is drawn here and above: in front of whatever floats or swims.
inline constexpr SortingLayer kTackleLayer = Layer::Bubbles;

struct Davit {
  Object& pulley;  // upright and unscaled
  Object& rope;    // hangs from it
  Object& ropeEnd;
};

/// A little crane at the cub's paws on whichever ship lies at `berth`. It does not rock with the hull, so that its rope
/// stays on target. `ropeLength` is in units, at a scale of 1.
Davit addDavit(Object& root, const Berth& berth, float ropeLength);

}  // namespace stage
