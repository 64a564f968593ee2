#pragma once

#include "engine/math/vector.h"

namespace engine {

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A turn in the plane of the screen, anticlockwise for positive degrees.
Quat turnZ(float degrees);

/// Turns about z, then x, then y, in degrees.
Quat fromEuler(Vec3 degrees);

/// The angles that `fromEuler` takes, each from 0 up to 360.
Vec3 eulerAngles(Quat rotation);

/// The even turn from one rotation to another; the factor is clamped to 0..1.
Quat slerp(Quat from, Quat to, float factor);

}  // namespace engine
