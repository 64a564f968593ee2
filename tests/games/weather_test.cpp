/*
 * Plays the storm and the tornado through the same cycle: the ship is thrown to one side, a swipe
 * towards the middle rights it, and after five throws the sky clears for the celebration. The
 * helpers read the current ship afresh at each call, and sideOf() gives the sign by which the
 * tests mirror their swipes and positions. A test that swipes therefore waits for the tilted state
 * first, because a press made earlier does not count.
 */
#include "engine/render/draw_list.h"
#include "games/hazard/storm/level_storm.h"
#include "games/hazard/tornado/level_tornado.h"
#include "shell/celebration/ending_fx.h"
#include "support/game.h"

namespace tests {
namespace {

WeatherShip& shipOf(Game& game) { return static_cast<WeatherShip&>(game.the<ShipsPool>().f_GetCurrentShip()); }
// The hull is reached as the parent of the bear's spot, so moving that spot to another parent
// would change what the position and heel checks measure.
Object& hullOf(Game& game) { return *shipOf(game).f_GetBearSpot().parent(); }
bool isTilted(Game& game) { return shipOf(game).f_GetTiltingState(); }
float sideOf(Game& game) { return static_cast<float>(shipOf(game).f_ComparePosition()); }
// Brings the angle into -180 to 180, so that a heel of 340 degrees reads as -20 and can be
// compared with the side's sign.
float heelOf(Game& game) { return std::remainder(eulerAngles(hullOf(game).rotation()).z, 360.0f); }
bool isCelebrating() { return C_GameScenes::f_GetEndingFX().f_GetState(); }

bool waitForThrow(Game& game) {
  return game.waitUntil([&] { return isTilted(game); }, 15);
}
// 0.3 is just over the swipe that rights a ship, which lies between 0.25 and 0.26. The minus sign
// turns it towards the middle from either side.
void swipeBack(Game& game) { game.drag({0, 0}, {-0.3f * sideOf(game), 0}); }

/// The area of all the quads on show, in screens.
float overdrawOf(Game& game) {
  DrawList list;
  game.world().draw(list);
  float area = 0;
  // A quad counts with its own area times the share of its bounding box that is in view. A square
  // of side 1 turned by 45 degrees has a box of area 2; with half of that box in view it adds 1 *
  // 1 / 2 = 0.5.
  for (const DrawList::Quad& quad : list.quads()) {
    Rect box{quad.corners[0], quad.corners[0]};
    for (const Vec2 corner : quad.corners) box = box.joined({corner, corner});
    const Vec2 shown = glm::min(box.max, list.view().max) - glm::max(box.min, list.view().min);
    const Vec2 along = quad.corners[1] - quad.corners[0];
    const Vec2 up = quad.corners[3] - quad.corners[0];
    const float whole = std::abs(along.x * up.y - along.y * up.x);
    // A quad of no area may have a box without width or height, and dividing by that would spoil
    // the sum.
    if (whole > 0) area += whole * shown.x * shown.y / (box.size().x * box.size().y);
  }
  return area / (list.view().size().x * list.view().size().y);
}

using Weather = testing::TestWithParam<const char*>;

TEST_P(Weather, OnlyALongEnoughSwipeTowardsTheMiddleRightsTheShip) {
  Game game({.scene = GetParam()});
  ASSERT_TRUE(waitForThrow(game));
  const float side = sideOf(game);
  EXPECT_NEAR(heelOf(game), -20 * side, 0.5f);

  game.press({0, 0});
  // Both moves belong to one held press. From 0.6 to -0.25 the finger travels 0.85 and the ship
  // stays tilted, so the travel from the farthest point is not what counts.
  for (const float outwards : {0.6f, -0.25f}) {
    game.move({outwards * side, 0});
    EXPECT_TRUE(isTilted(game));
  }
  game.move({-0.26f * side, 0});
  EXPECT_FALSE(isTilted(game));
  EXPECT_EQ(game.timesHeard("RotationReset"), 1);

  game.wait(2);
  EXPECT_EQ(hullOf(game).position().x, 0);
  EXPECT_EQ(heelOf(game), 0);
  EXPECT_TRUE(game.the<Player>().cub().isPlaying("storm_idle"));
  EXPECT_FALSE(game.isSounding("Scream"));
}

TEST_P(Weather, ASwipeBegunDuringTheHeelIsLost) {
  Game game({.scene = GetParam()});
  // A heel that is no longer 0 comes before the tilted state, and the press falls between the two.
  ASSERT_TRUE(game.waitUntil([&] { return heelOf(game) != 0; }, 5));
  game.press({0, 0});
  game.move({-0.3f * sideOf(game), 0});
  ASSERT_TRUE(waitForThrow(game));
  // The finger goes 0.6 further after the throw, yet without a new press this rights nothing.
  game.move({-0.9f * sideOf(game), 0});
  EXPECT_TRUE(isTilted(game));
}

TEST_P(Weather, TheFirstTwoHintsHoldTheShipAndStayWhileLaterOnesComeAndGoAtTheBorder) {
  Game game({.scene = GetParam()});
  auto& help = game.the<WeatherHelp>();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(waitForThrow(game));
    ASSERT_TRUE(game.waitUntil([&] { return help.isInSight(); }, 8));
    EXPECT_GT(game.object("hand").position().x * sideOf(game), 0);
    const Sprite& arrow = *game.object("swipeArrow").find<Sprite>();
    EXPECT_EQ(arrow.flipX, sideOf(game) > 0);

    // Rounds 0 and 1 are lessons: the arrow stays, a second tip is heard within 5.5 seconds, and
    // the ship is held short of the border. In round 2 the arrow has faded after 3.5 seconds and
    // the ship reaches the border.
    const bool isLesson = round < 2;
    const int tips = game.timesHeard("Misc/Tip");
    game.wait(3.5);
    EXPECT_EQ(arrow.color.a, isLesson ? 1 : 0);
    game.wait(2);
    EXPECT_EQ(game.timesHeard("Misc/Tip") - tips, isLesson ? 2 : 1);
    const float shortOfBorder = game.object("rightBorder").position().x - std::abs(hullOf(game).position().x);
    EXPECT_EQ(shortOfBorder > 0.001f, isLesson);

    swipeBack(game);
    game.wait(0.3);
    EXPECT_FALSE(help.isInSight() || help.f_GetTipState());
  }
}

TEST_P(Weather, AfterTheFifthThrowTheSkyClearsAndTwoSecondsLaterTheCelebrationBegins) {
  Game game({.width = 1024, .height = 768, .scene = GetParam()});
  const Particles& rain = *game.object("rain").find<Particles>();
  ASSERT_TRUE(game.playUntil([&] { return !rain.isEmitting(); }, 60));
  const double stopped = game.time();
  const int thunder = game.timesHeard("Thunder");
  EXPECT_EQ(thunder > 0, game.scene() == "levelStorm");
  EXPECT_EQ(game.timesHeard("RotationReset"), 5);
  EXPECT_EQ(game.find("tornado"), nullptr);

  ASSERT_TRUE(game.waitUntil(isCelebrating, 3));
  // Both times are read at the end of a wait, hence the small allowance about the two seconds.
  EXPECT_NEAR(game.time() - stopped, 2, 0.05);
  EXPECT_EQ(game.the<ClearSky>().sceneData().mh_objStormSky.color.a, 0);
  EXPECT_FALSE(game.isSounding("StormTornadoNoise"));
  game.wait(8);
  EXPECT_EQ(game.timesHeard("Thunder"), thunder);
  EXPECT_EQ(heelOf(game), 0);
}

TEST_P(Weather, DrawsLessThanFourScreensThoughOneSeaLiesOverAnother) {
  for (const int width : {1024, 1792}) {
    Game game({.width = width, .height = 768, .scene = GetParam(), .ship = 3});
    float most = 0;
    while (!game.play(0.1) && game.time() < 90) most = std::max(most, overdrawOf(game));

    EXPECT_LT(most, 4) << width;
  }
}

TEST_P(Weather, AChildWhoSwipesAtRandomStillEndsIt) {
  for (int seed = 0; seed < 6; ++seed) {
    Game game({.seed = seed, .scene = GetParam(), .fps = seed % 2 ? 10 : 60});
    Random child(static_cast<std::uint64_t>(seed));
    while (!isCelebrating() && game.time() < 400) {
      // Start and end are drawn independently, so swipes go either way and many are too short. Odd
      // seeds also run at 10 frames a second.
      game.drag({child.real(-1, 1), 0}, {child.real(-1, 1), 0});
      game.wait(child.real(0, 4));
    }
    EXPECT_TRUE(isCelebrating()) << seed;
  }
}

TEST_P(Weather, AnArrowLeftOnShowFadesInAfreshOnTheNextVisit) {
  Game game({.scene = GetParam()});
  const auto waitForHint = [&] { return game.waitUntil([&] { return game.find("swipeArrow") != nullptr; }, 10); };
  ASSERT_TRUE(waitForHint());
  const Sprite& arrow = *game.object("swipeArrow").find<Sprite>();
  game.wait(1);
  ASSERT_EQ(arrow.color.a, 1);

  // The same scene is entered again with the arrow in full view. The reference taken above is read
  // after the jump, so the sprite has to outlive it.
  game.jumpTo(C_GameScenes::f_GetSceneType());
  EXPECT_FALSE(game.the<WeatherHelp>().f_GetTipState());
  ASSERT_TRUE(waitForHint());
  EXPECT_LT(arrow.color.a, 0.2f);
}

// The scene's name becomes part of the test's name, so it may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scene, Weather, testing::Values("levelStorm", "levelTornado"),
                         [](const auto& scene) { return scene.param; });

TEST(Tornado, ComesFromOutOfSightAfterThreeSecondsAndKeepsToTheShipsSide) {
  for (int seed = 0; seed < 4; ++seed) {
    Game game({.seed = seed, .width = seed % 2 ? 1792 : 1024, .height = 768, .scene = "levelTornado"});
    ASSERT_TRUE(game.waitUntil([&] { return game.find("tornado") != nullptr; }, 4));
    EXPECT_NEAR(game.time(), 3, 0.05);
    const Skeleton& tornado = *game.object("tornado").find<Skeleton>();
    // After three seconds the tornado exists but is still out of sight; five seconds later it must
    // be in view, farther out than the ship on the same side.
    EXPECT_FALSE(tornado.isVisible());
    game.wait(5);
    EXPECT_TRUE(game.world().screen().view().contains(tornado.object().position()));
    EXPECT_GT(tornado.object().position().x * sideOf(game), std::abs(hullOf(game).position().x));
  }
}

TEST(Tornado, TheCubRelaxesAfterTheLastOneEvenIfTheShipIsBackBeforeItIsUpright) {
  Game game({.scene = "levelTornado"});
  for (int round = 0; round < 5; ++round) {
    ASSERT_TRUE(waitForThrow(game));
    swipeBack(game);
  }
  // This catches the moment when the hull is back at the middle but still heels, so the cub's
  // relaxing cannot depend on the two ending together.
  ASSERT_TRUE(game.waitUntil([&] { return hullOf(game).position().x == 0; }, 1));
  ASSERT_NE(heelOf(game), 0);
  game.wait(5);
  EXPECT_TRUE(game.the<Player>().cub().isPlaying("idle"));
}

}  // namespace

}  // namespace tests
