#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// How things stood when a press was made, between two frames, as the frame before it left them. A press is judged
/// once, so that a lock that has come free or a dialog that has opened or closed since cannot change where it goes.
struct PressJudgement {
  bool isLocked = false;  // the application's input lock was set
  /// The modal system view that lay on top, by `SystemView::id`; 0 where the application itself did.
  std::uint64_t view = 0;
};

/// The primary pointer in one frame. A press and a release never share a frame.
struct Pointer {
  Vec2 position{};  // world units
  bool pressed = false;
  bool held = false;  // also in the frame of the press
  bool released = false;
  /// The frame after which the event was made, by `PointerInput::frame`: it may have waited some frames since.
  std::uint64_t madeAfter = 0;
  /// The judgement of the press that began this gesture, which its moves and release keep.
  PressJudgement madeUnder{};
};

}  // namespace engine
