// The way to the system's plugins, and the views that they lay over the game.

#include "engine/platform/bridge.h"

#include "engine/platform/system_view.h"
#include "support/game.h"

namespace tests {
namespace {

using testing::ElementsAre;

// Its one class has two methods named "add", told apart by their argument. Both keep the base from
// construction: with base 2, add(3) gives 5 and add("No. ") gives "No. 2".
Bridge bridgeWithAdder() {
  Bridge bridge;
  bridge.defineClass("Adder").define(Bridge::kConstructor, [](const BridgeRef& activity, int base) {
    // Called only for its check: an object of another class, such as the proxy used below, must
    // not pass as the activity.
    ofType(activity, Bridge::kActivityClass);
    auto adder = std::make_shared<BridgeObject>("Adder");
    adder->define("add", [base](int more) { return base + more; });
    adder->define("add", [base](const std::string& text) { return text + std::to_string(base); });
    return adder;
  });
  return bridge;
}

TEST(Bridge, FindsMethodsByNameAndArgumentTypes) {
  const Bridge bridge = bridgeWithAdder();
  const BridgeRef adder = bridge.construct("Adder", bridge.currentActivity(), 2);
  EXPECT_EQ(adder->call<int>("add", 3), 5);
  EXPECT_EQ(adder->call<std::string>("add", "No. "), "No. 2");
}

// Goes through the mismatches: an unknown class, a wrong object, a method that is not static, a
// missing argument, wrong argument types and a wrong result type. Nothing is converted: neither
// 1.0f nor true passes for an int, and an int result is not handed out as a float.
TEST(Bridge, AnythingUnknownOrOfAnotherTypeIsAnErrorOfTheCall) {
  const Bridge bridge = bridgeWithAdder();
  const BridgeRef adder = bridge.construct("Adder", bridge.currentActivity(), 2);
  EXPECT_THROW(bridge.construct("Subtractor"), BridgeError);
  EXPECT_THROW(bridge.construct("Adder", Bridge::makeProxy("Listener"), 2), BridgeError);
  EXPECT_THROW(bridge.callStatic("Adder", "add", 1), BridgeError);
  EXPECT_THROW(adder->call("add"), BridgeError);
  EXPECT_THROW(adder->call("add", 1.0f), BridgeError);
  EXPECT_THROW(adder->call("add", true), BridgeError);
  EXPECT_THROW(adder->call<float>("add", 1), BridgeError);
}

/// Writes down the presses and releases that it sees.
struct TouchNotes {
  void note(const Pointer& touch) {
    // If both flags are set in one frame, only the press is noted.
    if (touch.pressed || touch.released) seen.emplace_back(touch.pressed ? "press" : "release");
  }
  std::vector<std::string> seen;
};

// The player reads the pointer in its own update, while a cover is handed the touch; the shared
// notes let the tests compare the two.
struct Player : Component, TouchNotes {
  void update() override { note(pointer()); }
};

struct Cover : SystemView, TouchNotes {
  using SystemView::SystemView;
  void systemFrame(const Pointer& touch) override { note(touch); }
};

class SystemViews : public testing::Test {
 protected:
  Cover& open(SystemView::Mode mode) { return game.world().top().addChild("cover").add<Cover>(mode); }

  Game game{{}};
  // Must stay below `game`: members are built in the order of declaration, and the player lives in
  // that world.
  Player& player = game.world().top().addChild("player").add<Player>();
};

TEST_F(SystemViews, OnlyTheNewestModalOneGetsATouch) {
  const Cover& passive = open(SystemView::Mode::passive);
  game.tap({});
  const Cover& older = open(SystemView::Mode::modal);
  const Cover& newer = open(SystemView::Mode::modal);
  game.tap({});
  // These two notes come from the first tap, when only the passive view was open: player and view
  // both saw it. The second tap reached the newest modal view alone.
  EXPECT_THAT(player.seen, ElementsAre("press", "release"));
  EXPECT_THAT(passive.seen, ElementsAre("press", "release"));
  EXPECT_THAT(older.seen, ElementsAre());
  EXPECT_THAT(newer.seen, ElementsAre("press", "release"));
}

TEST_F(SystemViews, ATouchThatEndsDuringAPauseIsReleasedAfterIt) {
  game.press({});
  Cover& cover = open(SystemView::Mode::fullScreen);
  game.release();
  cover.object().destroy();
  // The release came while the full-screen view was up. The player must hear of it in the first
  // frame afterwards, or it would hold the touch for ever.
  game.step();
  EXPECT_THAT(player.seen, ElementsAre("press", "release"));
}

}  // namespace
}  // namespace tests
