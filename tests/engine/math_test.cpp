/*
 * Pins down the helpers for blending, turning, damping, curves, gradients and random integers,
 * with an eye to the edges: values past the end, an empty range, rounding and differing frame
 * rates.
 */
#include <set>

#include "support/game.h"

namespace tests {
namespace {

TEST(Math, BlendsStayWithinTheirBounds) {
  EXPECT_EQ(lerp(2, 4, 1.5f), 4);
  // An empty range gives 0 rather than a division by zero.
  EXPECT_EQ(inverseLerp(3, 3, 5), 0);
  // A range may run downwards: (2.5 - 4) / (2 - 4) = 0.75.
  EXPECT_EQ(inverseLerp(4, 2, 2.5f), 0.75f);
  // Tries every float from 0.999 to 1, as rounding may lift just a few of them above 1.
  for (float step = 0.999f; step <= 1; step = std::nextafter(step, 2.0f)) ASSERT_LE(smoothstep(step), 1) << step;
}

TEST(Math, AClockwiseTurnHasANegativeZAndReadsBackUpTo360) {
  EXPECT_LT(turnZ(-20).z, 0);
  // Angles read back between 0 and 360, so -20 returns as 340.
  EXPECT_NEAR(eulerAngles(turnZ(-20)).z, 340, 1e-3);
  EXPECT_LT(glm::distance(eulerAngles(fromEuler({30, 200, 75})), Vec3(30, 200, 75)), 1e-3);
}

TEST(Math, SmoothDampKeepsToItsSpeedAndArrivesWithoutOvershootAtAnyFrameRate) {
  for (const float frame : {0.1f, 1 / 60.0f, 1 / 240.0f}) {
    float at = 0, velocity = 0;
    for (float time = 0; time < 6; time += frame) {
      const float next = smoothDamp(at, 1, velocity, {.smoothTime = 0.2f, .maxSpeed = 0.5f}, frame);
      // The speed limit is 0.5, with a little room for rounding: a frame of 0.1 seconds may add at
      // most 0.051.
      ASSERT_THAT(next, testing::AllOf(testing::Ge(at), testing::Le(std::min(1.0f, at + 0.51f * frame))));
      at = next;
    }
    EXPECT_NEAR(at, 1, 1e-5);
  }
}

TEST(Math, ACurvePassesThroughItsKeysWithoutOvershoot) {
  const Curve curve{{0, 0}, {0.2f, 1}, {0.9f, 1.1f}, {1, 0}};
  EXPECT_FLOAT_EQ(curve(0.2f), 1);
  EXPECT_EQ(curve(7), 0);
  // Between the keys of height 1 and 1.1 the curve must stay within those heights, give or take
  // 0.0001.
  for (float time = 0.2f; time < 0.9f; time += 0.01f) ASSERT_THAT(curve(time), testing::FloatNear(1.05f, 0.0501f));
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 2}}(0.25f)), 0.5f);
  EXPECT_FLOAT_EQ((Gradient{{0, kWhite}, {0.5f, kClear}, {1, kWhite}}(0.75f).a), 0.5f);
}

TEST(Math, RandomIntegersCoverTheirRangeButNotItsEnd) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.integer(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace tests
