#pragma once

#include "shell/common/game.h"

namespace game {

inline constexpr int kBottomLane = -1;
inline constexpr int kMiddleLane = 0;
inline constexpr int kTopLane = 1;
inline constexpr std::array kLanes{kBottomLane, kMiddleLane, kTopLane};

/// The world y of something in each lane.
struct LaneHeights {
  float m_topLane;
  float m_middleLane;
  float m_bottomLane;

  constexpr float of(int lane) const {
    return lane == kTopLane ? m_topLane : lane == kBottomLane ? m_bottomLane : m_middleLane;
  }
};

/// The world y at which a lane's fish swim.
constexpr float heightOfLane(int lane) { return LaneHeights{0.5f, 0, -0.5f}.of(lane); }

/// The lane that world `y` lies in; the outer two reach to the screen's edge.
constexpr int laneAt(float y) {
  constexpr float kBorder = heightOfLane(kTopLane) / 2;
  return y >= kBorder ? kTopLane : y <= -kBorder ? kBottomLane : kMiddleLane;
}

}  // namespace game
