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

/// Runs pointer events, `p3` a press at x = 3, `m3` a move there, `r` a release and `.` a frame, then frames until the
/// pointer stands still. Gives the frames as `frames` does, with the still one once.
std::string run(const std::string& events) {
  PointerInput input;
  std::string seen;
  std::istringstream words(events);
  for (std::string word; words >> word;) {
    const Vec2 at{word.size() > 1 ? std::stof(word.substr(1)) : 0, 0};
    if (word[0] == 'p') input.press(1, at);
    if (word[0] == 'm') input.move(1, at);
    if (word[0] == 'r') input.release(1);
    if (word[0] == '.') seen += frames(input, 1);
  }
  for (std::string last, frame; (frame = frames(input, 1)) != last; last = frame) seen += frame;
  return seen;
}

TEST(Pointer, AFloodOfTapsDropsTheOldestWholeTapsSoThatAPressWaitsFourFramesAtMost) {
  const struct {
    std::string events;
    std::string frames;
  } cases[]{
      {"p1 r p2 r p3 r", "p1r1p2r2p3r3-3"},
      {"p1 r p2 r p3 r p4 r p5 r p6 r p7 r p8 r p9 r", "p7r7p8r8p9r9-9"},
      {"p1 m2 r p3 m4 r p5", "p3h4r4p5h5"},
      // The end of a drag under way is never dropped, nor is the tap just made.
      {"p1 . m2 m3 r p4 r p5 r p6 r", "p1h3r3p5r5p6r6-6"},
      {"p1 . m2 r p4 r p5 r p6 m7", "p1h2r2p5r5p6h7"},
  };
  for (const auto& [events, expected] : cases) EXPECT_EQ(run(events), expected) << events;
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
