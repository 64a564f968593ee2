#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The primary pointer in one frame. A press and a release never share a frame.
struct Pointer {
  Vec2 position{};  // world units
  bool pressed = false;
  bool held = false;  // also in the frame of the press
  bool released = false;
};

}  // namespace engine
