/*
 * Tests the viewer and the samples scene by what is on show. The viewer tests click arrows past
 * the ends of the lists and check that the choice stays at the end. The samples tests let
 * stretches of game time pass, so what they expect depends on the sum of the waits so far.
 */
#include "engine/assets/art.h"
#include "engine/render/text.h"
#include "support/game.h"

namespace tests {
namespace {

void click(Game& game, std::string_view arrow) { game.tap(game.object(arrow).position()); }
std::string line(Game& game, std::string_view name) { return game.object(name).find<Text>()->text; }

TEST(Viewer, StepsThroughEveryRigOneAtATimeAndStopsAtBothEnds) {
  Game game({.width = 1024, .height = 768, .scene = "viewer"});
  // This click at the first rig must change nothing, as the loop expects the rigs from the first
  // on.
  click(game, "characterLeft");
  const auto cast = game.object("characters").findAll<Skeleton>();
  for (const auto& [name, rig] : game.world().art().rigs()) {
    ASSERT_EQ(line(game, "characterName"), name);
    ASSERT_EQ(std::ranges::count_if(cast, &Skeleton::isActive), 1);
    const Skeleton& shown = **std::ranges::find_if(cast, &Skeleton::isActive);
    EXPECT_EQ(shown.currentAnimation(), &rig.animations.front());
    EXPECT_THAT(line(game, "animationName"), testing::StartsWith(rig.animations.front().name + " : "));
    const Rect view = game.world().screen().view();
    EXPECT_TRUE(view.contains(shown.bounds().min) && view.contains(shown.bounds().max)) << name;
    // Moving off the first animation here lets the next round show that a new rig starts at its
    // first one again.
    click(game, "animationRight");
    click(game, "characterRight");
  }
  // The last round clicked right once more at the last rig, so its name must still stand.
  EXPECT_EQ(line(game, "characterName"), game.world().art().rigs().rbegin()->first);
}

TEST(Viewer, NamesEachAnimationWithItsDurationAndStopsAtBothEnds) {
  Game game({.scene = "viewer"});
  game.step();
  // At most one click for each rig; `find` sees only what is on, so it stays null until the cat is
  // the one shown.
  for (size_t left = game.world().art().rigs().size(); left > 0 && !game.find("cat"); --left) {
    click(game, "characterRight");
  }
  const Skeleton& cat = *game.object("cat").find<Skeleton>();
  click(game, "animationLeft");
  EXPECT_EQ(line(game, "animationName"), "idle : 3.6");
  click(game, "animationRight");
  EXPECT_EQ(line(game, "animationName"), "tap : 1.2");
  EXPECT_TRUE(cat.isPlaying("tap"));

  const auto& animations = cat.rig().animations;
  // These are more clicks than needed: with five animations, three lead from the second to the
  // last, and the other two must do nothing.
  for (size_t i = 0; i < animations.size(); ++i) click(game, "animationRight");
  EXPECT_EQ(cat.currentAnimation(), &animations.back());
  click(game, "animationLeft");
  EXPECT_EQ(cat.currentAnimation(), &animations.at(animations.size() - 2));
}

TEST(Samples, TheCurveAndTheSlidesRepeat) {
  Game game({.scene = "samples"});
  const auto at = [&](std::string_view name) { return Vec2(game.object(name).position()); };
  game.wait(0.5);
  const Vec2 halfSlide = at("fishClown");
  EXPECT_THAT(at("balloon"), IsNear((Vec2{0.433f, 0.933f}), 0.02f));
  game.wait(1);
  EXPECT_THAT(at("balloon"), IsNear((Vec2{-0.067f, 0.433f}), 0.04f));
  // 1.5 s in, the fish is where it was at 0.5 s, so its slide repeats within that second.
  EXPECT_THAT(at("fishClown"), IsNear(halfSlide, 0.02f));
  game.wait(1.05);
  EXPECT_THAT(at("balloon"), IsNear((Vec2{0.433f, 0.933f}), 0.03f));
  EXPECT_NEAR(at("fishRay").x, -3 + 0.6 * 2.55, 0.02);
  game.wait(10);
  // The place is that of 2.55 s, x = -1.47, although 12.55 s have passed: ten seconds hold a whole
  // number of its slides.
  EXPECT_NEAR(at("fishRay").x, -3 + 0.6 * 2.55, 0.03);
}

TEST(Samples, TheSunFadesInASecondTheSkyInThreeAndTwoLaterItIsDayAgain) {
  Game game({.scene = "samples"});
  const Sprite& sun = *game.object("sun").find<Sprite>();
  const Sprite& sky = *game.object("sky").find<Sprite>();
  game.wait(0.5);
  EXPECT_NEAR(sun.color.a, 0.5, 0.03);
  EXPECT_EQ(game.object("cloud0").find<Sprite>()->color, sun.color);
  game.wait(2.3);
  const Color nearlyDusk = sky.color;
  game.wait(0.4);
  // The waits add up to 2.8 s and then 3.2 s, so the sky must still have been changing after 2.8
  // s.
  EXPECT_NE(sky.color, nearlyDusk);
  ASSERT_TRUE(game.waitUntil([&] { return sun.color.a > 0.9f; }, 3));
  EXPECT_NEAR(game.time(), 3.03 + 2, 0.06);
}

}  // namespace
}  // namespace tests
