// Back pressed at many moments around a scene's own change: whichever change is asked for first is the one that
// happens, once, and the screen never lightens on the way to it.

#include "support/game.h"

namespace tests {
namespace {

constexpr double kLongestPlay = 150;           // seconds of play before a scene asks for its change
constexpr double kSqueeze = 0.125 + 1.0 / 60;  // seconds from Back's press to its request
constexpr double kToSwitch = 1.55;             // seconds from a request to the switch
constexpr double kFadeBack = 1;                // seconds from the switch until the lock is free

struct OwnChange {
  const char* scene;
  std::uint64_t seed;
};

void PrintTo(const OwnChange& change, std::ostream* out) { *out << change.scene; }

class BackAroundAChange : public testing::TestWithParam<OwnChange> {};

/// Steps until the scene on show is another, and tells whether the cover ever thinned before that.
bool lightensBeforeTheSwitch(Game& game, std::string_view left) {
  float cover = 0;
  bool isEverLighter = false;
  while (game.scene() == left && game.time() < kLongestPlay + 10) {
    game.step();
    const Object* fader = game.find("fader");
    const float now = fader ? fader->find<Renderer>()->color.a : 0;
    isEverLighter = isEverLighter || now < cover;
    cover = std::max(cover, now);
  }
  return isEverLighter;
}

TEST_P(BackAroundAChange, TheFirstChangeAskedForHappensOnce) {
  const auto [scene, seed] = GetParam();
  const std::string back = scene == std::string_view("levelSea") ? "mainMenu" : "levelSea";
  double asked = 0;
  std::string next;
  {
    Game game({.seed = seed, .scene = scene});
    ASSERT_TRUE(game.playUntil(C_GameScenes::f_IsChanging, kLongestPlay));
    asked = game.time();
    ASSERT_TRUE(game.waitUntil([&] { return game.scene() != scene; }, kToSwitch + 0.1));
    next = game.scene();
  }
  for (const double offset : {-1.0, -0.5, -0.25, -0.05, 0.05, 0.5, 1.0}) {
    SCOPED_TRACE(testing::Message() << "Back " << offset << " s from the scene's own request");
    Game game({.seed = seed, .scene = scene});
    ASSERT_TRUE(game.playUntil([&] { return game.time() >= asked + offset - 0.001; }, kLongestPlay));
    const int clicks = game.timesHeard("UI/Button");
    const double pressed = game.time();
    game.tap(game.object("buttonBack").position());
    EXPECT_EQ(game.timesHeard("UI/Button") - clicks, offset < 0 ? 1 : 0) << "a locked Back is not taken";

    const bool isBackFirst = offset < -kSqueeze;
    EXPECT_FALSE(lightensBeforeTheSwitch(game, scene)) << "the fade began again";
    EXPECT_NEAR(game.time(), (isBackFirst ? pressed + kSqueeze : asked) + kToSwitch, 0.05);
    EXPECT_EQ(game.scene(), isBackFirst ? back : next);
    ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, kFadeBack + 0.1));
    game.wait(kToSwitch + 0.5);
    EXPECT_EQ(game.scene(), isBackFirst ? back : next) << "nothing was kept for later";
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, BackAroundAChange,
                         testing::Values(OwnChange{"levelSea", 2}, OwnChange{"levelLost", 1},
                                         OwnChange{"levelDrown", 3}, OwnChange{"levelCollect", 1},
                                         OwnChange{"levelFishing", 1}, OwnChange{"levelSeahorse", 1},
                                         OwnChange{"levelOctopus", 1}, OwnChange{"talkCollect", 1}),
                         [](const auto& change) { return std::string(change.param.scene); });

}  // namespace
}  // namespace tests
