/*
 * Checks the crab level: how crabs share out lanes and stops, what a bubble does to them, when the
 * cannon shoots and how the level ends. Tests reach crabs by their number in the pool, which also
 * decides their lane. Some shoot by tapping, while others call the hit directly, so that the
 * cannon's aim and recharging play no part. Where a test needs a few crabs alone, it first stops
 * the pool's routines and then switches the others off.
 */
#include <set>

#include "games/hazard/crabs/level_crabs.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

C_CrabsCrab& crab(Game& game, size_t number) { return game.the<C_CrabsPool>().f_GetCrab(number); }
Vec2 placeOf(const C_CrabsCrab& crab) { return crab.sceneData().mh_objCrabTransf.position(); }
// Brings the angle into -180 to 180, so that a lean of 357 degrees reads as -3 and both sides
// compare alike.
float heel(Game& game) { return std::remainder(eulerAngles(game.object("tilt").rotation()).z, 360.0f); }

/// As if a bubble from the cannon had reached it.
void capture(Game& game, C_CrabsCrab& crab) { crab.f_HitBubble(game.object("cannon")); }

TEST(Crabs, LeftAloneTheyFillTheLanesUpToTheCapAndNeverShareAStop) {
  for (int seed = 0; seed < 4; ++seed) {
    Game game({.seed = seed, .scene = "levelCrabs"});
    game.wait(60);
    const auto& pool = game.the<C_CrabsPool>();
    ASSERT_EQ(pool.f_GetCurrentlyOnScene(), pool.sceneData().m_maxOnScene);

    std::set<std::pair<size_t, size_t>> stops;
    size_t atCentre = 0;
    // Ends at the first crab that is off, so it relies on the crabs in play having the lowest
    // numbers.
    for (size_t number = 0; crab(game, number).isActive(); ++number) {
      const C_CrabsCrab& one = crab(game, number);
      EXPECT_EQ(one.f_GetCrabLane(), number % kLaneCount);
      // Point 0 may be shared. For other points `emplace` reports false when a crab already has
      // that lane and point.
      EXPECT_TRUE(one.f_GetCrabPoint() == 0 || stops.emplace(one.f_GetCrabLane(), one.f_GetCrabPoint()).second);
      if (one.f_GetCrabPoint() == C_CrabsCrab::kCentre) ++atCentre;
    }
    EXPECT_EQ(atCentre, 1u);
  }
}

TEST(Crabs, ACaptureAtTheCentreLetsTheFirstWaitingCrabTakeIt) {
  Game game({.scene = "levelCrabs"});
  game.wait(40);
  // Either of the first two may have got there first, so `1 - holder` is the one that waits.
  const size_t holder = crab(game, 0).f_GetCrabPoint() == C_CrabsCrab::kCentre ? 0 : 1;
  ASSERT_EQ(crab(game, holder).f_GetCrabPoint(), C_CrabsCrab::kCentre);
  game.tap(placeOf(crab(game, holder)));
  ASSERT_TRUE(game.waitUntil([&] { return crab(game, holder).f_GetIsCatched(); }, 1));
  EXPECT_EQ(crab(game, 1 - holder).f_GetCrabPoint(), C_CrabsCrab::kCentre);
  EXPECT_EQ(crab(game, 2).f_GetCrabPoint(), C_CrabsCrab::kLastStop);
}

TEST(Crabs, CrabsThatWaitAtTheStartOfAnyLaneThrowNothingAndAreCaughtOneToABubble) {
  for (size_t lane = 0; lane < kLaneCount; ++lane) {
    SCOPED_TRACE(lane);
    Game game({.width = 1024, .height = 768, .scene = "levelCrabs"});
    game.the<C_CrabsPool>().stopAll();
    for (size_t number = 0; number < kLaneCount; ++number) crab(game, number).object().setActive(false);
    game.the<C_CrabsReefLanes>().f_GetReefs()[lane]->f_SetPointState(1, false);
    // A crab's lane is its number modulo the lane count, so this one and the one sent after it
    // share the lane, and one bubble must catch just one of them.
    C_CrabsCrab& waiting = crab(game, kLaneCount + lane);
    waiting.f_MoveToPoint(1);
    crab(game, 2 * kLaneCount + lane).f_MoveToPoint(1);
    game.wait(8);
    EXPECT_EQ(game.timesHeard("HitShip"), 0);
    game.tap(placeOf(waiting) + Vec2{0, 0.12f});  // on its eyes, which show over the rocks
    game.wait(3);
    EXPECT_EQ(game.the<C_CrabsPool>().captures(), 1);
  }
}

TEST(Crabs, ACaughtCrabDropsAFruitInItsClawButOneInTheAirStillLands) {
  // At 0.4 seconds the claw still holds the fruit, which is dropped with the crab; at 0.9 it is
  // already flying and hits the ship.
  for (const auto& [heldFor, hits] : {std::pair{0.4, 0}, std::pair{0.9, 1}}) {
    Game game({.scene = "levelCrabs"});
    game.the<C_CrabsPool>().stopAll();
    // With the pool stopped and these two off, only crab 0 can throw, so a hit is surely from its
    // fruit.
    for (const size_t other : {1u, 2u}) crab(game, other).object().setActive(false);
    ASSERT_TRUE(game.waitUntil([&] { return game.find("fruit") != nullptr; }, 5));
    game.wait(heldFor);
    capture(game, crab(game, 0));
    game.wait(12);
    EXPECT_EQ(game.timesHeard("HitShip"), hits);
  }
}

TEST(Crabs, ACrabFloatsOutOfViewFromEitherEndOfItsLaneWhicheverSideItIsHitOn) {
  for (const double walked : {0.0, 20.0}) {
    for (const char* from : {"buttonBack", "cannon"}) {
      // At 21:9 this is the widest view the screen gives, and so the longest way out of it.
      Game game({.width = 1792, .height = 768, .scene = "levelCrabs"});
      game.wait(walked);
      crab(game, 0).f_HitBubble(game.object(from));
      EXPECT_TRUE(game.waitUntil([&] { return !crab(game, 0).isActive(); }, 10)) << walked << ' ' << from;
    }
  }
}

TEST(Crabs, ATapOnAFloatingCrabPopsItOnceAndShootsNothing) {
  Game game({.scene = "levelCrabs"});
  game.wait(3);
  C_CrabsCrab& first = crab(game, 0);
  capture(game, first);
  game.wait(0.5);
  // Kept because the crab moves on once popped, and the second tap has to hit the same place.
  const Vec2 popped = placeOf(first);
  game.tap(popped);
  EXPECT_EQ(game.timesHeard("ShootBubble"), 0);
  // The popped crab no longer takes the tap, so it goes to the cannon instead.
  game.tap(popped);
  EXPECT_EQ(game.timesHeard("ShootBubble"), 1);
  EXPECT_EQ(game.timesHeard("BalloonBlowUp"), 1);

  game.wait(2);
  // The view reaches from -1 to 1 in height, so by now the crab has fallen below it.
  EXPECT_LT(placeOf(first).y, -1.3f);
  EXPECT_TRUE(game.waitUntil([&] { return !first.isActive(); }, 1.2));
}

TEST(Crabs, TheCannonShootsOnlyDownwardsAndWhenRechargedAndAlwaysOutOfItsMuzzle) {
  Game game({.scene = "levelCrabs"});
  game.tap({1, game.object("gunpoint").position().y});
  EXPECT_EQ(game.timesHeard("ShootBubble"), 0);

  const Vec2 target{1.3f, game.object("gunpoint").position().y - 0.02f};
  game.tap(target);
  // This follows at once, before the cannon has recharged, so it must not count as a shot.
  game.tap(target);
  EXPECT_EQ(game.timesHeard("ShootBubble"), 1);
  EXPECT_TRUE(game.waitUntil([&] { return distance2D(game.object("bubble_0").position(), target) < 0.02f; }, 1.5));

  // With the tube raised, a touch can be both below the muzzle and nearer than it.
  const Vec2 onTube = Vec2(game.object("tube").position()) - Vec2{0, 0.08f};
  game.tap(onTube);
  game.wait(0.2);
  EXPECT_LT(game.object("bubble_1").position().y, game.object("gunpoint").position().y);
}

TEST(Crabs, TheGameEndsOnceHoweverManyMoreAreCaught) {
  Game game({.scene = "levelCrabs"});
  ASSERT_TRUE(game.playUntil([] { return C_GameScenes::f_GetEndingFX().f_GetState(); }, 90));
  const int shots = game.timesHeard("ShootBubble");
  game.release();
  game.wait(1);
  // One catch more than needed: it must neither start the ending again nor push the bar past full.
  game.the<C_CrabsPool>().f_IncreaseCompleted();
  game.tap({0.5f, -0.5f});
  game.wait(1);
  EXPECT_EQ(game.timesHeard("EndingFX"), 1);
  EXPECT_EQ(game.timesHeard("ShootBubble"), shots);
  EXPECT_FLOAT_EQ(game.the<C_CrabsProgressBar>().shownShare(), 1);
}

TEST(Crabs, AShipLeftInMidWobbleIsUprightNextTimeAndWobblesAgain) {
  Game game({.scene = "levelCrabs"});
  for (int visit = 0; visit < 2; ++visit) {
    // On the second visit this is the real check, as the ship was left leaning by over 3 degrees.
    EXPECT_NEAR(heel(game), 0, 0.001f);
    ASSERT_TRUE(game.waitUntil([&] { return std::abs(heel(game)) > 3; }, 8));
    game.jumpTo(SceneType::levelCrabs);
  }
}

}  // namespace
}  // namespace tests
