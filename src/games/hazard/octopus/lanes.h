#pragma once

#include "shell/common/game.h"

namespace game {

// A lane is 1 at the top, 0 in the middle and -1 at the bottom.

/// The world y of something in each lane.
struct LaneHeights {
  float m_topLane;
  float m_middleLane;
  float m_bottomLane;

  constexpr float of(int lane) const { return lane > 0 ? m_topLane : lane < 0 ? m_bottomLane : m_middleLane; }
};

/// The world y at which a lane's fish swim.
constexpr float heightOfLane(int lane) { return LaneHeights{0.5f, 0, -0.5f}.of(lane); }

/// The lane that world `y` lies in; the outer two reach to the screen's edge.
constexpr int laneAt(float y) {
  constexpr float kBorder = heightOfLane(1) / 2;
  return y >= kBorder ? 1 : y <= -kBorder ? -1 : 0;
}

}  // namespace game
