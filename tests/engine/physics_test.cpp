/*
 * Tests queries, buttons, contacts and falling bodies in a bare world. The fixture places balls
 * that write each contact into `events` as "self>other". Queries answer at once, while contacts
 * and taps are dealt with as frames run, so those tests call run() before they look.
 */
#include "engine/ui/screen_button.h"
#include "support/bare_world.h"

namespace tests {
namespace {

using testing::ElementsAre;

// Hands each contact to a function, so a test can note it or switch something off in the midst of
// a frame.
class Toucher : public Component {
 public:
  explicit Toucher(std::function<void(Collider&)> react) : react_(std::move(react)) {}

 private:
  void onTrigger(Collider& other) override { react_(other); }

  std::function<void(Collider&)> react_;
};

class Colliders : public BareWorld {
 protected:
  Collider& addBall(const std::string& name, Vec2 at, bool isTrigger) {
    Object& ball = top.addChild(name, at);
    ball.add<Toucher>([this, name](Collider& other) { events.push_back(name + ">" + other.object().name); });
    // With a radius of 0.5, two balls touch when their centres are less than 1 apart.
    Collider& collider = ball.add<Collider>(Circle{0.5f});
    collider.isTrigger = isTrigger;
    return collider;
  }
};

TEST_F(Colliders, AQueryFollowsATurnedAndScaledBox) {
  Object& plank = top.addChild("plank", {1, 0});
  plank.add<Collider>(Box{.size = {1, 0.1f}});
  plank.setLocalRotation(turnZ(45));
  plank.setLocalScale(Vec3{2});
  // Scaled, the plank reaches 1 to each end and 0.1 to each side of {1, 0}, along the diagonal.
  // {1.6, 0.6} lies 0.85 along it, so inside. {1.8, 0.8} lies 1.13 along, 0.13 past the end: a
  // radius of 0.15 reaches it, 0 does not. {1.3, -0.3} is 0.42 to the side, 0.32 from the edge,
  // too far for 0.3.
  const struct {
    Vec2 at;
    float radius;
    size_t hits;
  } cases[]{{{1.6f, 0.6f}, 0, 1},
            {{1.6f, -0.6f}, 0, 0},
            {{1.8f, 0.8f}, 0, 0},
            {{1.8f, 0.8f}, 0.15f, 1},
            {{1.3f, -0.3f}, 0.3f, 0}};
  for (const auto& [at, radius, hits] : cases)
    EXPECT_EQ(world.physics().hitsAt(at, radius).size(), hits) << at.x << ' ' << at.y;

  // A box without height takes no hit, even from a circle round its centre.
  plank.setLocalScale({2, 0, 1});
  EXPECT_TRUE(world.physics().hitsAt({1, 0}, 1).empty());
}

// The balls share one spot and are not made in drawing order, so the sprites must decide. A sprite
// on a child counts for its parent's collider, balls without a sprite come last, and one that is
// switched off is missing.
TEST_F(Colliders, HitsComeInTheOrderOfDrawingFrontFirst) {
  Collider& middle = addBall("middle", {}, false);
  Collider& front = addBall("front", {}, false);
  Collider& back = addBall("back", {}, false);
  addBall("off", {}, false).setEnabled(false);
  middle.object().add<Sprite>(nullptr, Sorting{Layer::Bear, 9});
  front.object().addChild("picture").add<Sprite>(nullptr, Layer::UI);
  back.object().add<Sprite>(nullptr, Sorting{Layer::Bear, 1});
  Collider& bare = addBall("bare", {}, false);
  Collider& bareLater = addBall("bareLater", {}, false);
  EXPECT_THAT(world.physics().hitsAt({}), ElementsAre(&front, &middle, &back, &bare, &bareLater))
      << "those drawn alike come in the order they were made";
}

TEST_F(Colliders, AButtonTakesATapOnlyWhereItIsDrawnInFront) {
  int clicks = 0;
  Collider& button = addBall("button", {}, false);
  button.object().add<Sprite>(nullptr, Layer::Bear);
  button.object().add<ScreenButton>([&clicks] { ++clicks; });
  Collider& cover = addBall("cover", {0.6f, 0}, false);
  cover.object().add<Sprite>(nullptr, Layer::UI);
  const auto tap = [this](Vec2 at) {
    world.input().press(1, at);
    // A frame between press and release lets the button see the two apart.
    run();
    world.input().release(1);
    run();
  };
  // The button covers x from -0.5 to 0.5, the cover from 0.1 to 1.1. So -0.3 meets the button
  // alone, 0.9 the cover alone, and 0.3 both: there the cover in front takes the tap until it is
  // switched off.
  const struct {
    Vec2 at;
    bool isUncovered;
    int clicks;
  } cases[]{{{-0.3f, 0}, false, 1}, {{0.3f, 0}, false, 0}, {{0.9f, 0}, false, 0}, {{0.3f, 0}, true, 1}};
  for (const auto& [at, isUncovered, expected] : cases) {
    cover.setEnabled(!isUncovered);
    clicks = 0;
    tap(at);
    EXPECT_EQ(clicks, expected) << at.x << (isUncovered ? " uncovered" : "");
  }
}

TEST_F(Colliders, ATouchGoesToWhatIsInFrontUnlessAQueryReachesThrough) {
  Collider& cover = addBall("cover", {}, false);
  Collider& fruit = addBall("fruit", {}, false);
  cover.object().add<Sprite>(nullptr, Layer::UI);
  fruit.object().add<Sprite>(nullptr, Layer::Bear);
  fruit.object().tag = "fruit";
  // tagged() is stopped by the cover in front; taggedThrough() goes on to the colliders behind it.
  EXPECT_EQ(world.physics().hitsAt({}).tagged("fruit"), nullptr);
  EXPECT_EQ(world.physics().hitsAt({}).taggedThrough("fruit"), &fruit);
  cover.setEnabled(false);
  EXPECT_EQ(world.physics().hitsAt({}).tagged("fruit"), &fruit);
}

TEST_F(Colliders, AContactIsToldOnceToBothSidesAndAgainAfterAColliderComesBackOn) {
  Collider& net = addBall("net", {5, 0}, true);
  addBall("fish", {}, false);
  addBall("rock", {-0.6f, 0}, false);
  run();
  // Fish and rock overlap, 0.6 apart, but neither is a trigger, so nothing is told.
  EXPECT_TRUE(events.empty());
  // Now the net is 0.9 from the fish and touches it, but 1.5 from the rock. Three frames must
  // still tell the contact once to each side.
  net.object().setPosition({0.9f, 0, 0});
  run(3);
  EXPECT_THAT(events, ElementsAre("net>fish", "fish>net"));
  // Switching off forgets the contact even though no frame runs in between, so two more notes
  // follow.
  net.setEnabled(false);
  net.setEnabled(true);
  run(3);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(Colliders, AContactIsDroppedIfAnEarlierOneOfTheFrameSwitchedAColliderOff) {
  Collider& bubble = addBall("bubble", {}, true);
  // A second Toucher beside the one that takes notes: it switches the bubble off at its first
  // contact. The left ball still hears its side of that contact, but the one with the right ball
  // must not be told.
  bubble.object().add<Toucher>([&bubble](Collider&) { bubble.setEnabled(false); });
  addBall("left", {-0.9f, 0}, false);
  addBall("right", {0.9f, 0}, false);
  run();
  EXPECT_THAT(events, ElementsAre("bubble>left", "left>bubble"));
}

TEST_F(Colliders, ABodyFallsAndSpinsOnlyOnceItIsDynamic) {
  Body& body = top.addChild("crab").add<Body>({.gravityScale = 0.5f, .inertia = 2});
  run(10);
  // Until it is made dynamic, a body hangs still whatever its gravity scale.
  EXPECT_EQ(body.object().position().y, 0);
  body.setDynamic(true);
  for (int frame = 0; frame < 64; ++frame) {
    body.addTorque(4);
    run();
  }
  // The expected values are those after one second. Half of 9.81 * 0.5 is 9.81 / 4 downwards; a
  // torque of 4 on an inertia of 2 speeds the spin up by 2 radians per second squared, which makes
  // one radian.
  EXPECT_NEAR(body.object().position().y, -9.81 / 4, 0.05);
  EXPECT_NEAR(eulerAngles(body.object().rotation()).z, kDegreesPerRadian, 1);
}

}  // namespace
}  // namespace tests
