#pragma once

#include "stage/props/basics.h"

namespace stage {

/// A bay between chalk cliffs, where the animals' rowing boat has overturned and their picnic is adrift.
/// The middle is left clear for the rescue.
void addPuffinBay(Object& root, float waterline);

}  // namespace stage
