/*
 * Keeps a flag's turns, oldest first, in a fixed array that always holds at least one, and answers
 * for a frame by searching back from the newest.
 */
#include "engine/platform/frame_history.h"

#include <algorithm>

namespace engine {

void FrameHistory::reset(std::uint64_t frame) {
  turns_.front() = {frame, false};
  count_ = 1;
}

void FrameHistory::turn(std::uint64_t frame, bool isSet) {
  if (turns_[count_ - 1].frame == frame) {
    turns_[count_ - 1].isSet = isSet;
    return;
  }
  if (count_ == kKept) {
    std::shift_left(turns_.begin(), turns_.end(), 1);
    --count_;
  }
  turns_[count_++] = {frame, isSet};
}

bool FrameHistory::wasSetAfter(std::uint64_t frame) const {
  // With turns at 0 (clear), 5 (set) and 9 (clear), frame 7 passes over 9 and stops at 5: set.
  for (size_t i = count_; i-- > 0;) {
    if (turns_[i].frame <= frame) return turns_[i].isSet;
  }
  return turns_.front().isSet;
}

}  // namespace engine
