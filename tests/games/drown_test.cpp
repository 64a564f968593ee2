/*
 * Plays the rescue scene by simulated taps and checks where the ring lands, which calls sound,
 * where the animals end up and when the scene moves on. Each test builds its own Game, so state
 * carries over only where a test jumps back into the scene. Most steps wait for a condition with a
 * limit in seconds, because later lines need the state it asserts.
 */
#include "games/helping/drown/level_drown.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr double kStepAboard = 0.4;  // seconds from the rope's end to its deck spot, the furthest included

bool isRopeBusy(Game& game) { return game.the<C_DrownLifeBuoy>().isBusy(); }

TEST(Drown, AMissLandsWhereTheChildTappedAndComesBackBeforeAnotherThrow) {
  Game game({.scene = "levelDrown"});
  const Vec2 openWater{-1.1f, -0.45f};
  game.tap(openWater);
  // Comes while the first throw is under way and must change nothing: if it redirected the ring,
  // the position check would find it near (0, 0.2).
  game.tap({0, 0.2f});
  ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("Drown/Water") == 1; }, 4));
  EXPECT_THAT(Vec2(game.object("ring").position()), IsNear(openWater, 0.03f));

  ASSERT_TRUE(game.waitUntil([&] { return !isRopeBusy(game); }, 3));
  EXPECT_EQ(game.timesHeard("Bear/Lifebuoy_"), 1);
  EXPECT_EQ(game.the<C_DrownAnimalsPool>().f_GetDrowningAnimalNumber(), 2);
}

TEST(Drown, TapsBelowTheRopeOrInTheSkyThrowNothing) {
  Game game({.scene = "levelDrown"});
  for (const Vec2 at : {Vec2{0.5f, game.object("rope").position().y}, Vec2{0.5f, 0.75f}}) {
    game.tap(at);
    EXPECT_FALSE(isRopeBusy(game));
  }
}

TEST(Drown, ACaughtAnimalStopsCallingAndEndsOnDeck) {
  Game game({.scene = "levelDrown"});
  game.wait(0.5);
  ASSERT_TRUE(game.isSounding("Help_CatSheep"));
  Object& cat = game.object("animal_0");
  game.tap(cat.position());
  ASSERT_TRUE(game.waitUntil([&] { return cat.find<C_DrownAnimal>()->isRescued(); }, 5));
  EXPECT_FALSE(game.isSounding("Help_CatSheep"));
  EXPECT_TRUE(game.isSounding("Help_DogElephant"));
  // The animal counts as rescued before it has reached its seat, so the position is checked only
  // after this pause.
  game.wait(kStepAboard);
  EXPECT_THAT(cat.position(), IsNear(game.object("seat").position(), 0.001f));
}

TEST(Drown, EachAnimalGetsASeatOfItsOwnOnEveryVisit) {
  Game game({.scene = "levelDrown"});
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(game.playUntil([&] { return game.the<C_DrownAnimalsPool>().areAllRescued(); }, 30));
    game.wait(kStepAboard);
    const auto& seats = game.the<C_DrownShipPoints>().sceneData().mmh_pointsShip;
    for (size_t i = 0; i < seats.size(); ++i) {  // the autoplayer begins with the last animal
      // Seats fill in order of rescue, so seat 0 holds animal_2, seat 1 animal_1 and seat 2
      // animal_0. The formula suits exactly three seats.
      EXPECT_THAT(game.object("animal_" + std::to_string(2 - i)).position(), IsNear(seats[i]->position(), 0.001f));
    }
    game.jumpTo(SceneType::levelDrown);
  }
}

TEST(Drown, TheHintPointsAtTheLastAnimalAndEndsWhenThatComesAboard) {
  Game game({.scene = "levelDrown"});
  auto& help = game.the<C_DrownHelp>();
  auto& pool = game.the<C_DrownAnimalsPool>();
  ASSERT_TRUE(game.waitUntil([&] { return help.isInSight(); }, 6));
  game.wait(1);
  EXPECT_THAT(game.object("hand").position(), IsNear(game.object("animal_2").position(), 0.005f));

  // A timer can run out while the last animal is being towed.
  const auto isLastTowed = [&] {
    return pool.f_GetDrowningAnimalNumber() == 0 && game.object("animal_0").find<Skeleton>()->isPlaying("inWater3");
  };
  ASSERT_TRUE(game.playUntil(isLastTowed, 30));
  // Called directly, so the hint starts at this very moment whatever the timers are doing.
  help.f_ShowHelp();
  ASSERT_TRUE(game.waitUntil([&] { return pool.areAllRescued(); }, 1.9));
  game.wait(0.6);
  EXPECT_FALSE(help.isInSight());
}

TEST(Drown, CelebratesTwoSecondsAfterTheLastRescueAndLeavesTwelveLater) {
  Game game({.scene = "levelDrown"});
  ASSERT_TRUE(game.playUntil([&] { return game.the<C_DrownAnimalsPool>().areAllRescued(); }, 30));
  const double rescued = game.time();
  ASSERT_TRUE(game.waitUntil([] { return C_GameScenes::f_GetEndingFX().f_GetState(); }, 3));
  EXPECT_NEAR(game.time() - rescued, 2, 0.05);
  ASSERT_TRUE(game.waitForScene("levelSea", 15));
  // Expects 15.55 s after the rescue. The wait above starts about 2 s in, so its limit of 15 s
  // leaves roughly 1.5 s to spare.
  EXPECT_NEAR(game.time() - rescued, 2 + 12 + 1.55, 0.1);
}

}  // namespace
}  // namespace tests
