#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// The primary pointer in one frame. A press and a release never share a frame.
struct Pointer {
  Vec2 position{};  // world units
  bool pressed = false;
  bool held = false;  // also in the frame of the press
  bool released = false;
  /// The frame after which the event was made, by `PointerInput::frame`: it may have waited some frames since.
  std::uint64_t madeAfter = 0;
};

}  // namespace engine
