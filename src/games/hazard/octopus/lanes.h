#pragma once

#include "shell/common/game.h"

namespace game {

// A lane is 1 at the top, 0 in the middle and -1 at the bottom.

/// The world y at which a lane's fish swim.
constexpr float heightOfLane(int lane) { return 0.5f * static_cast<float>(lane); }

/// The lane that world `y` lies in; the outer two reach to the screen's edge.
constexpr int laneAt(float y) {
  constexpr float kBorder = heightOfLane(1) / 2;
  return y >= kBorder ? 1 : y <= -kBorder ? -1 : 0;
}

}  // namespace game
