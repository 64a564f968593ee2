#include "engine/platform/pointer_input.h"

#include "support/game.h"

namespace tests {
namespace {

/// The next frames as letters: (p)ressed, (h)eld, (r)eleased or nothing, each followed by the whole x.
std::string frames(PointerInput& input, int count, float frameTime = 0.01f) {
  std::string seen;
  for (int i = 0; i < count; ++i) {
    const Pointer pointer = input.next(frameTime);
    seen += pointer.pressed ? 'p' : pointer.held ? 'h' : pointer.released ? 'r' : '-';
    seen += std::to_string(static_cast<int>(pointer.position.x));
  }
  return seen;
}

TEST(Pointer, AFlickAndATapWithinOneFrameEachGetFramesOfTheirOwn) {
  PointerInput input;
  input.press(1, {1, 0});
  input.move(1, {2, 0});
  input.move(1, {3, 0});
  input.release(1);
  input.press(1, {4, 0});
  input.cancel();
  EXPECT_EQ(frames(input, 6), "p1h3r3p4r4-4");
}

TEST(Pointer, ASecondFingerIsIgnoredUnlessTheFirstHasRestedForASecond) {
  PointerInput input;
  input.press(1, {1, 0});
  EXPECT_EQ(frames(input, 2, 0.4f), "p1h1");
  input.move(1, {2, 0});
  EXPECT_EQ(frames(input, 2, 0.4f), "h2h2");
  input.press(2, {7, 0});
  input.release(2);
  EXPECT_EQ(frames(input, 1, 0.4f), "h2");

  input.press(3, {8, 0});
  input.release(1);
  EXPECT_EQ(frames(input, 3), "r2p8h8");
}

TEST(Screen, FollowsTheDisplayFromFourThirdsToTwentyOneNinthsAndLetterboxesTheRest) {
  EXPECT_NEAR(Screen(1280, 720).halfWidth(), 1.778, 0.001);
  EXPECT_NEAR(Screen(600, 1000).halfWidth(), 1.333, 0.001);
  EXPECT_NEAR(Screen(4000, 1000).halfWidth(), 2.333, 0.001);
  // Launched at 2:1, then dragged to a square.
  EXPECT_THAT(Screen(800, 400).toWorld({1000, 250}, {1000, 1000}), IsNear(Vec2{2, 1}, 1e-5f));
}

}  // namespace
}  // namespace tests
