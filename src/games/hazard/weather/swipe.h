#pragma once

#include "shell/common/game.h"

namespace game {

/// Measures a drag along x from the point where the finger came down.
class Swipe {
 public:
  void reset() { m_isMeasuring = false; }

  /// Call it once a frame. True, once a press, when the finger has gone far enough away from `side`: -1 is the left,
  /// 1 the right, and with 0 no way counts.
  bool leadsAwayFrom(int side, const Pointer& pointer) {
    constexpr float kLength = 0.25f;
    if (pointer.pressed) {
      m_startPosition = pointer.position.x;
      m_isMeasuring = true;
    } else if (!pointer.held) {
      m_isMeasuring = false;
    } else if (m_isMeasuring && (m_startPosition - pointer.position.x) * static_cast<float>(side) > kLength) {
      m_isMeasuring = false;
      return true;
    }
    return false;
  }

 private:
  float m_startPosition = 0;
  bool m_isMeasuring = false;
};

}  // namespace game
