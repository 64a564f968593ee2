/*
 * Checks what skeletons, sprites, strips, shades and particles show after a known number of
 * frames. One fixture adds a skeleton to a bare world and reads where its arm stands; the other
 * adds sprites and reads the quads drawn into a list. `run` moves time on at 64 frames to a
 * second, so a one-second animation lasts 64 frames and expected values follow from frame counts.
 */
#include "engine/render/draw_list.h"
#include "engine/render/shade.h"
#include "support/bare_world.h"

namespace tests {
namespace {

/// A rig of one arm, whose animations each hold or slide it along x.
Rig armRig() {
  const auto slide = [](const char* name, float from, float to) {
    const auto linear = Channel::Ease::linear;
    return Animation{name, 1, {{.part = 1, .keys = {{0, {from, 0}, nullptr, linear}, {1, {to, 0}, nullptr, linear}}}}};
  };
  return {.name = "robot",
          .index = {},
          .parts = {{"root", 0, {}, {}}, {"arm", 0, {0, 1}, {}}},
          .parentsFirst = {0, 1},
          .animations = {slide("out", 0, 1), slide("far", 5, 5)},
          .bounds = {}};
}

class Skeletons : public BareWorld {
 protected:
  // The view is read again after the wait, so its characters must outlive the routine, as the
  // literals given here do.
  Routine await(std::string_view animation) {
    co_await skeleton.play(animation);
    events.emplace_back(animation);
  }
  float armX() const { return skeleton.bonePosition("arm").x; }

  Rig rig = armRig();
  // Members are initialised in order of declaration, so this must stay below `rig`.
  Skeleton& skeleton = top.addChild("robot").add<Skeleton>(rig, Layer::Bear);
};

TEST_F(Skeletons, AnAnimationPlaysOnceAndHoldsOrLoops) {
  skeleton.playOnce("out");
  run(80);
  EXPECT_EQ(skeleton.bonePosition("arm"), Vec2(1, 1));
  skeleton.loop("out");
  run(3 * 64 + 16);
  EXPECT_FLOAT_EQ(armX(), 0.25f);
}

TEST_F(Skeletons, AWaitEndsWhenItsEntryCompletesOrIsReplaced) {
  skeleton.start("wait", await("out"));
  run(64);
  EXPECT_TRUE(events.empty());
  run();
  EXPECT_EQ(events.size(), 1u);

  skeleton.start("wait", await("out"));
  run(5);
  skeleton.loop("far");
  run();
  EXPECT_EQ(events.size(), 2u);
}

// "far" starts fading in at frame 64; eight of the 16 fade frames later it weighs a half and gives
// 2.5. Its one play ends after 56 more frames, then 16 of the empty entry's 32 halve the 5 again.
TEST_F(Skeletons, WhatIsQueuedFadesInAfterOnePlayAndAnEmptyEntryFadesToTheSetupPose) {
  skeleton.mixTime = 16 * kFrame;
  skeleton.loop("out");
  skeleton.queueLoop("far");
  skeleton.queueEmpty(32 * kFrame);
  run(63);
  EXPECT_TRUE(skeleton.isPlaying("out"));
  run(1 + 8);
  EXPECT_FLOAT_EQ(armX(), 2.5f);
  run(56 + 16);
  EXPECT_FLOAT_EQ(armX(), 2.5f);
  run(16);
  EXPECT_EQ(armX(), 0);
}

TEST_F(Skeletons, AHigherTrackOverridesAndTheSetupPoseSkipsTheFade) {
  skeleton.loop("out");
  run(10);
  skeleton.setToSetupPose();
  skeleton.loop("far", 1);
  EXPECT_EQ(armX(), 5);
}

TEST_F(Skeletons, WhatDoesNotExistIsAnErrorThatNamesIt) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  EXPECT_THAT([&] { skeleton.loop("dance"); }, ThrowsMessage<std::out_of_range>(HasSubstr("dance")));
  EXPECT_THAT([] { assets().art.picture("sea/kraken"); }, ThrowsMessage<std::out_of_range>(HasSubstr("sea/kraken")));
}

class Drawing : public BareWorld {
 protected:
  Sprite& addTile(Sorting sorting, float x) { return top.addChild("tile", {x, 0}).add<Sprite>(&tile, sorting); }
  // Also leaves the drawn quads in `list`, where tests read their colours afterwards.
  std::vector<float> leftEdges() {
    world.draw(list);
    std::vector<float> edges;
    for (const auto& quad : list.quads()) edges.push_back(quad.corners[0].x);
    return edges;
  }

  Picture tile{.name = "tile", .page = 0, .bounds = {{0, 0}, {1, 1}}, .uv = {}, .texel = {}};
  DrawList list;
};

// The layer counts before the order, so the UI tile comes last despite its -9. The clear tile
// gives no quad yet counts as visible, while x = 1.8 lies past the right edge of the view.
TEST_F(Drawing, GoesByLayerThenOrderThenAgeAndLeavesOutWhatCannotBeSeen) {
  addTile({Layer::UI, -9}, 1);
  addTile({Layer::Sea, 2}, 0.5f);
  addTile({Layer::Sea, 2}, 0.75f);
  addTile({Layer::Sea, 1}, 0.25f);
  Sprite& clear = addTile(Layer::Sea, 0);
  clear.color = kClear;
  Sprite& away = addTile(Layer::Sea, 1.8f);
  EXPECT_THAT(leftEdges(), testing::ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_TRUE(clear.isVisible());
  EXPECT_FALSE(away.isVisible());
}

// The shade adds no quad of its own: 1 - 0.75 leaves a quarter of the colour behind it, and the
// tile's alpha stays 0.5.
TEST_F(Drawing, AShadeDarkensOnlyWhatIsBehindIt) {
  top.addChild("shade").add<Shade>(Layer::Weather).color.a = 0.75f;
  addTile(Layer::UI, 1);
  addTile(Layer::Sea, 0).color.a = 0.5f;
  ASSERT_EQ(leftEdges().size(), 2u);
  EXPECT_EQ(list.quads()[0].color, Color(0.25f, 0.25f, 0.25f, 0.5f));
  EXPECT_EQ(list.quads()[1].color, kWhite);
}

TEST_F(Drawing, AStripFillsTheViewWhereverItHasScrolledTo) {
  addTile(Layer::Sea, -40.5f).isStrip = true;
  EXPECT_THAT(leftEdges(), testing::ElementsAre(-2.5f, -1.5f, -0.5f, 0.5f, 1.5f));
}

// Laid one by one, tiles 1e-8 wide would take hundreds of millions of quads, and tiles of no width
// would never get across.
TEST_F(Drawing, AStripOfTilesTooThinToSeeIsLaidAcrossTheViewInFewPieces) {
  const struct {
    Vec3 scale;
    std::optional<Rect> area;
  } cases[]{{{1e-8f, 1, 1}, {}},
            {{-1e-7f, 1, 1}, {}},
            {{1, 1, 1}, Rect{{0, 0}, {1e-8f, 1}}},
            {{1, 1, 1}, Rect{{0.2f, 0}, {0.2f, 1}}}};
  for (const auto& [scale, area] : cases) {
    SCOPED_TRACE(testing::Message() << scale.x << " wide tiles of " << (area ? area->size().x : 1));
    Sprite& strip = addTile(Layer::Sea, 0.3f);
    strip.isStrip = true;
    strip.area = area;
    strip.object().setLocalScale(scale);
    world.draw(list);
    EXPECT_LE(list.quads().size(), static_cast<size_t>(Screen::kLargestSide));
    float left = 0, right = 0;
    for (const auto& quad : list.quads()) {
      // A negative scale mirrors the quad and swaps its corners, so both go into either extreme.
      left = std::min({left, quad.corners[0].x, quad.corners[1].x});
      right = std::max({right, quad.corners[0].x, quad.corners[1].x});
    }
    constexpr float kRounding = 1e-4f;  // units
    EXPECT_LE(left, world.screen().view().min.x + kRounding);
    EXPECT_GE(right, world.screen().view().max.x - kRounding);
    strip.object().destroy();
    run(1);
  }
}

// Half a second at 32 a second adds 16 to the burst of 5, and none join after the stop.
TEST_F(Drawing, ParticlesFlyOnAfterAStopButNotAfterASwitchOff) {
  auto& rain = top.addChild("rain").add<Particles>({.picture = tile, .sorting = Layer::Sea, .burst = 5, .rate = 32});
  rain.play();
  run(32);
  rain.stop();
  run(16);
  EXPECT_EQ(rain.count(), 5u + 16);
  run(64);
  EXPECT_EQ(rain.count(), 0u);
  rain.play();
  rain.object().setActive(false);
  EXPECT_EQ(rain.count(), 0u);
}

}  // namespace
}  // namespace tests
