#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/pointer_input.h"

namespace engine {

/// Whether a flag was set as each frame left it, for as many frames back as a press may wait to be handed on. Frames
/// are counted as `PointerInput::frame` counts them. Nothing is allocated, however often the flag turns.
class FrameHistory {
 public:
  /// Forgets all before `frame`: the flag is clear from then on.
  void reset(std::uint64_t frame);
  /// The flag turned in `frame`. Turns in one frame count as the last of them.
  void turn(std::uint64_t frame, bool isSet);
  /// Whether the flag was set as `frame` left it. Frames older than the longest wait may be answered wrongly.
  bool wasSetAfter(std::uint64_t frame) const;

 private:
  struct Turn {
    std::uint64_t frame;
    bool isSet;
  };

  // Each kept turn has a frame of its own, so the oldest of a full list lies beyond the longest wait.
  static constexpr size_t kKept = PointerInput::kLongestWait + 2;

  std::array<Turn, kKept> turns_{};  // oldest first
  size_t count_ = 1;
};

}  // namespace engine
