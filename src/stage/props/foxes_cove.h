#pragma once

#include "stage/props/basics.h"

namespace stage {

/// A bright lagoon, seen from its near shore: the open sea breaks on a reef behind a ship that floats at `waterline`.
/// The upper right is left free for the picnic beach.
void addFoxesCove(Object& root, float waterline);

}  // namespace stage
