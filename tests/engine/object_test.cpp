/*
 * Tests the life of objects and components in a bare world: callbacks, destruction, scene changes,
 * placement under a parent and the clock. A witness writes its callbacks into `events` while run()
 * moves the world on, and the tests compare the order.
 */
#include "support/bare_world.h"

namespace tests {
namespace {

using testing::ElementsAre;
using Objects = BareWorld;

class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& events) : events_(events) {}
  ~Witness() override { *isFreed = true; }

  // Shared, so that a test can hold a copy and read it after the witness is gone.
  std::shared_ptr<bool> isFreed = std::make_shared<bool>(false);

 private:
  void onAwake() override { events_.push_back("awake"); }
  void onEnable() override { events_.push_back("on"); }
  void onDisable() override { events_.push_back("off"); }
  void onStart() override { events_.push_back("start"); }
  void update() override { events_.push_back("update"); }

  std::vector<std::string>& events_;
};

// Under a switched-off parent nothing is heard, not even "awake", so the first run is silent.
// "start" comes once, ahead of the first update; switching on again brings only "on" and "update".
TEST_F(Objects, AComponentHearsOfItsLifeAlsoThroughAParent) {
  Object& parent = top.addChild("parent");
  parent.setActive(false);
  parent.addChild("child").add<Witness>(events);
  run();
  parent.setActive(true);
  run();
  parent.setActive(false);
  run();
  parent.setActive(true);
  run();
  EXPECT_THAT(events, ElementsAre("awake", "on", "start", "update", "off", "on", "update"));
}

TEST_F(Objects, ADestroyedObjectIsOffAtOnceAndFreedAtTheEndOfTheFrame) {
  Object& parent = top.addChild("parent");
  Object& child = parent.addChild("child");
  const auto isFreed = child.add<Witness>(events).isFreed;
  parent.destroy();
  child.destroy();
  parent.setActive(true);
  // Destroying the child as well adds no second "off", and a destroyed parent cannot be switched
  // on again.
  EXPECT_THAT(events, ElementsAre("awake", "on", "off"));
  // The memory lasts until the frame ends, so the calls on parent and child above still reach live
  // objects.
  EXPECT_FALSE(*isFreed);
  run();
  EXPECT_TRUE(*isFreed);
  EXPECT_TRUE(top.children().empty());
}

TEST_F(Objects, LoadingASceneSparesOnlyWhatIsKept) {
  world.defineScene(1, [](Object& parent) { parent.addChild("new"); });
  top.addChild("old");
  world.keepAcrossScenes(top.addChild("kept"));
  world.loadScene(1);
  // No frame has run: the old object goes and the new one arrives within loadScene itself.
  ASSERT_EQ(top.children().size(), 2u);
  EXPECT_EQ(top.children()[0]->name, "kept");
  EXPECT_EQ(top.children()[1]->name, "new");
}

TEST_F(Objects, ReparentingKeepsTheWorldPlacement) {
  Object& hull = top.addChild("hull", {1, 2});
  hull.setLocalRotation(turnZ(90));
  hull.setLocalScale(Vec3{2});
  Object& crate = hull.addChild("crate", {1, 0});
  // {1, 0} doubled is {2, 0}, turned by 90 degrees {0, 2}, and moved by the hull's {1, 2} it is
  // {1, 4}.
  EXPECT_THAT(crate.position(), IsNear(Vec2{1, 4}, 1e-5f));

  crate.setParent(top.addChild("quay", {-3, 0}));
  // The old parent moves away, to show that the crate no longer follows it.
  hull.setPosition(Vec3{9});
  EXPECT_THAT(crate.position(), IsNear(Vec2{1, 4}, 1e-5f));
  EXPECT_NEAR(eulerAngles(crate.rotation()).z, 90, 1e-3);
  // The quay has no scale of its own, so the crate must take over the hull's 2.
  EXPECT_THAT(crate.localScale(), IsNear(Vec2{2, 2}, 1e-5f));
}

TEST_F(Objects, AScaleOfZeroGivesNoNaN) {
  Object& rope = top.addChild("rope", {1, 1});
  rope.setLocalScale({1, 0, 0});
  Object& knot = top.addChild("knot", {3, 3});
  knot.setParent(rope);
  // A scale of 0 cannot be divided out again. The knot falls flat onto the rope instead: y becomes
  // the rope's 1 and z its 0, while x keeps the 2 that was asked for.
  knot.setPosition({2, 5, 1});
  knot.setParent(top);
  EXPECT_EQ(knot.position(), Vec3(2, 1, 0));
  EXPECT_EQ(knot.scale(), Vec3(1, 0, 0));
}

TEST_F(Objects, AFishTurnedAboutYSwimsLeftAlongItsOwnAxis) {
  Object& fish = top.addChild("fish");
  // Half turns about X and Z together make a half turn about Y: the fish's own x points left and
  // its y still up, so {1, 0.5} moves it to {-1, 0.5}.
  fish.setRotation(fromEuler({180, 0, 180}));
  fish.translate({1, 0.5f, 0});
  EXPECT_THAT(fish.position(), IsNear(Vec2{-1, 0.5f}, 1e-5f));
}

TEST_F(Objects, AFrameIsCappedAndAPauseStopsTheClock) {
  world.frame(5);
  world.setPausedByHost(true);
  run();
  // The frame of 5 seconds counts as 0.1, and the paused one adds nothing.
  EXPECT_FLOAT_EQ(static_cast<float>(world.time()), 0.1f);
}

}  // namespace
}  // namespace tests
