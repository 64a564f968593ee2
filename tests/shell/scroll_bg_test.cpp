/*
 * Moves scrolling scenery frame by frame in a bare world and compares exact positions. A speed of
 * 1 / kFrame makes each run() one whole unit, so the floats can be tested for equality.
 */
#include "shell/common/scroll_bg.h"

#include "support/bare_world.h"

namespace tests {
namespace {

using Scrolling = BareWorld;
using enum C_Enums::Direction;

TEST_F(Scrolling, AStripJumpsBackByATileWhicheverWayItGoes) {
  // One unit a frame, on a tile of three.
  const struct {
    C_Enums::Direction direction;
    bool isLocal;
    int moving;
    // The position after each frame. Going left, -3 is a full tile, so the strip returns to 0 and
    // moves on to -1. A moving of -1 reverses the course and 0 halts it.
    std::vector<float> xs;
  } cases[]{{left, true, 1, {-1, -2, -3, -1}},
            {right, true, 1, {1, 2, 3, 1}},
            {right, false, 1, {4, 1, 2, 3}},
            {left, true, -1, {-2, -1, 0, -2}},
            {left, true, 0, {0, 0, 0, 0}}};
  for (const auto& [direction, isLocal, moving, xs] : cases) {
    auto& strip = top.addChild("strip").add<C_ScrollBg>({.m_tileSize = 3, .m_isLocal = isLocal},
                                                        ScrollerData{.me_direction = direction, .m_speed = 1 / kFrame});
    strip.f_StartLevel();
    strip.f_SetDirection(moving);
    for (const float x : xs) {
      run();
      EXPECT_EQ(strip.object().position().x, x) << indexOf(direction) << ' ' << isLocal << ' ' << moving;
    }
  }
}

TEST_F(Scrolling, ThunderCloudsRiseFirstAndBobBetweenTwoHeights) {
  auto& clouds = top.addChild("clouds").add<C_ThunderClouds>({.m_distance = 2}, ScrollerData{.m_speed = 1 / kFrame});
  clouds.f_StartLevel();
  // From 0 the clouds climb to m_distance, sink back to 0 and climb again.
  for (const float y : {1, 2, 1, 0, 1}) {
    run();
    EXPECT_EQ(clouds.object().position().y, y);
  }
}

}  // namespace
}  // namespace tests
