/*
 * Checks the net game from the fish's entrance to the win: where fish appear and return, what a
 * throw catches, and how stars and the progress bar follow. A tap starts a throw, which keeps the
 * rope busy until the net is done. Tests that need a sure catch first gather the fish at one point
 * and then tap there; the others let the autoplayer play.
 */
#include "games/helping/fishing/level_fishing.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr Vec2 kMidWater{-0.3f, -0.5f};

bool isRopeBusy(Game& game) { return game.the<C_FishingNet>().f_GetScalingState(); }

/// Waits for the first fish, and holds them still in mid-water.
void gatherFish(Game& game, size_t count) {
  // The number must match exactly when polled. A failed ASSERT returns from this helper only, so
  // the calling test would still go on.
  ASSERT_TRUE(game.waitUntil([&] { return game.tagged("fish").size() == count; }, 10));
  for (Collider* fish : game.tagged("fish")) {
    // Stopped before the fish is placed, or the running movement could carry it away from the tap
    // point.
    fish->object().find<C_FishingFish>()->stop("moveFish");
    fish->object().setPosition2D(kMidWater);
  }
}

TEST(Fishing, FishEnterOutOfSightFromEachSideInTurnAndComeBackFromWhereTheyLeft) {
  for (const int width : {1024, 1792}) {
    Game game({.width = width, .height = 768, .scene = "levelFishing"});
    ASSERT_TRUE(game.waitUntil([&] { return game.find("fish_1"); }, 3));
    EXPECT_NEAR(game.time(), 2, 0.05);
    Object& fish = game.object("fish_1");
    const Skeleton& body = *fish.findAll<Skeleton>().at(0);
    EXPECT_GT(fish.position().x, 0);
    EXPECT_FALSE(body.isVisible());
    game.wait(2.1);
    EXPECT_LT(game.object("fish_0").position().x, 0);

    ASSERT_TRUE(game.waitUntil([&] { return !fish.isActive(); }, 60));
    ASSERT_TRUE(game.waitUntil([&] { return fish.isActive(); }, 60));
    // It entered on the right and left across the screen, so it has to come back from the left.
    EXPECT_LT(fish.position().x, 0);
    EXPECT_FALSE(body.isVisible());
    EXPECT_EQ(fish.rotation(), kNoRotation);
  }
}

TEST(Fishing, AnEmptyNetOpensAtTheTapAndEarnsNoStar) {
  Game game({.scene = "levelFishing"});
  game.tap(kMidWater);
  ASSERT_TRUE(game.waitUntil([&] { return !game.tagged("net").empty(); }, 2));
  EXPECT_THAT(Vec2(game.object("net").position()), IsNear(kMidWater, 0.001f));
  game.wait(2);
  EXPECT_EQ(game.timesHeard("Bear/Miss_"), 1);
  EXPECT_EQ(game.timesHeard("StarToBucket"), 0);
}

TEST(Fishing, EveryFishOfOneThrowGrowsTheBar) {
  Game game({.scene = "levelFishing"});
  gatherFish(game, 3);
  // The bar is not assumed to start empty, so only its growth is tested: with a goal of 12, three
  // fish would add 0.25.
  const float sliver = game.the<C_FishingProgressBar>().shownShare();
  game.tap(kMidWater);
  game.wait(4);
  EXPECT_EQ(game.timesHeard("Bear/CatchFish_"), 1);
  EXPECT_EQ(game.timesHeard("StarToBucket"), 3);
  const auto goal = static_cast<float>(game.the<C_FishingFishesPool>().f_GetFishesNumber());
  EXPECT_NEAR(game.the<C_FishingProgressBar>().shownShare(), sliver + 3 / goal, 0.001f);
}

TEST(Fishing, ACatchIsLandedEvenIfTheNextThrowBeginsAtOnce) {
  Game game({.scene = "levelFishing"});
  gatherFish(game, 1);
  game.tap(kMidWater);
  ASSERT_TRUE(game.waitUntil([&] { return !isRopeBusy(game); }, 3));
  game.tap(kMidWater);
  EXPECT_TRUE(isRopeBusy(game));
  // Read with no wait after the second tap, so the star must have been earned by then.
  EXPECT_EQ(game.timesHeard("StarToBucket"), 1);
}

TEST(Fishing, AVisitLeftInMidThrowLeavesNoStarAndNoSlantingRope) {
  Game game({.scene = "levelFishing"});
  const Object& star = game.the<C_FishingStarBucket>().sceneData().mh_objThis;
  // Both halves matter: the star is still showing, and the rope is free, so the next tap really
  // starts a throw for the jump to interrupt.
  ASSERT_TRUE(game.playUntil([&] { return star.isActive() && !isRopeBusy(game); }, 20));
  game.tap(kMidWater);
  game.jumpTo(SceneType::levelFishing);
  EXPECT_FALSE(star.isActive());
  EXPECT_EQ(game.object("rope").rotation(), kNoRotation);
}

TEST(Fishing, TapsOnFishMostlyCatchAndALateThrowDoesNotEndTheCheering) {
  Game game({.scene = "levelFishing"});
  ASSERT_TRUE(game.playUntil([&] { return game.the<C_FishingFishesPool>().isWon(); }, 90));
  // Allows one miss for every four catches, for example 3 misses with 12 catches.
  EXPECT_LE(4 * game.timesHeard("Bear/Miss_"), game.timesHeard("Bear/CatchFish_"));

  game.tap(kMidWater);
  ASSERT_TRUE(isRopeBusy(game));
  game.wait(4);
  EXPECT_TRUE(game.the<C_FishingPlayer>().cub().isPlaying("happy2"));
  EXPECT_FLOAT_EQ(game.the<C_FishingProgressBar>().shownShare(), 1);
}

}  // namespace
}  // namespace tests
