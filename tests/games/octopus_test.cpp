/*
 * Steers the rider through sixteen pairs of fish and checks the tips, the bumps and the arrival.
 * Three lanes, numbered -1, 0 and 1, are shared by each pair and one free lane, and the helpers
 * work out that lane so that a test can tap it. The course moves towards lower x, so progress
 * shows as a falling courseX and a bump as a rising one. Fish lie in the list pair by pair, and
 * the tips for pairs 1 and 2 must be followed before the later pairs are reached.
 */
#include <set>

#include "games/hazard/octopus/lanes.h"
#include "games/hazard/octopus/level_octopus.h"
#include "support/game.h"

namespace tests {
namespace {

const std::vector<C_OctopusFish*>& fishOf(Game& game) { return game.the<C_OctopusRocksPool>().f_GetFishesList(); }
int laneOf(const Component& swimmer) { return laneAt(swimmer.object().position().y); }
int riderLane(Game& game) { return laneOf(game.the<C_OctopusBear>()); }
// The lanes add up to 0, so the free one is minus the sum of the two taken: fish in 0 and 1 leave
// -1, fish in -1 and 1 leave 0. This holds only while the two fish are in different lanes.
int freeLaneOf(Game& game, size_t pair) {
  return -laneOf(*fishOf(game)[2 * pair]) - laneOf(*fishOf(game)[2 * pair + 1]);
}
float courseX(Game& game) { return game.object("lanes").position().x; }
int bumps(Game& game) { return game.timesHeard("HitFish"); }
void tapLane(Game& game, int lane) { game.tap({0.5f, heightOfLane(lane)}); }

/// How far the hindmost fish of a pair is behind the rider.
float lead(Game& game, size_t pair) {
  // The fish with the larger x passes the rider last, so the result turns positive once both have
  // gone by.
  const auto xOf = [&](size_t fish) { return fishOf(game)[fish]->object().position().x; };
  return game.the<C_OctopusBear>().object().position().x - std::max(xOf(2 * pair), xOf(2 * pair + 1));
}

bool waitForTip(Game& game) {
  return game.waitUntil([&] { return game.the<C_OctopusRocksPool>().f_GetDirection() == 0; }, 5);
}

void followTips(Game& game) {
  // Pair 0 needs no tap, since it leaves lane 0 free, where the rider starts.
  for (const size_t pair : {1, 2}) {
    ASSERT_TRUE(waitForTip(game));
    // The pair before must be well past when the world stops, or the change of lane asked for here
    // would run into it.
    EXPECT_GT(lead(game, pair - 1), 0.25f);
    tapLane(game, freeLaneOf(game, pair));
  }
}

app::Options ride(int seed) {
  static constexpr std::array kWidths{1024, 1366, 1792};
  return {
      .seed = seed, .width = kWidths[static_cast<size_t>(seed % 3)], .height = 768, .scene = "levelOctopus", .fps = 30};
}

TEST(Octopus, EveryPairFreesAnotherLaneAndNoKindComesTwiceBeforeAllHaveCome) {
  Game game({.scene = "levelOctopus"});
  ASSERT_EQ(fishOf(game).size(), 32u);
  EXPECT_EQ(freeLaneOf(game, 0), 0);
  // Neighbouring pairs never free the same lane, so the rider has to steer for each one.
  for (size_t pair = 1; pair < 16; ++pair) EXPECT_NE(freeLaneOf(game, pair), freeLaneOf(game, pair - 1));
  std::set<const Rig*> kinds;
  for (const C_OctopusFish* fish : fishOf(game)) {
    EXPECT_TRUE(kinds.insert(&fish->object().find<Skeleton>()->rig()).second);
    // Starts a new round after seven different rigs. The 32 fish make four full rounds and four
    // fish of a fifth.
    if (kinds.size() == 7) kinds.clear();
  }
}

TEST(Octopus, ATipStopsTheWorldUntilItsOwnLaneIsTapped) {
  Game game({.scene = "levelOctopus"});
  const int free = freeLaneOf(game, 1);
  // The right lane, but tapped before the tip: the rider is still expected in lane 0 below.
  tapLane(game, free);
  ASSERT_TRUE(waitForTip(game));
  const Vec3 fish = game.object("fish_10").position();
  const Vec3 garden = game.object("garden").position();
  // Pair 0 frees lane 0 and pair 1 another, so free is 1 or -1 and its negative is a wrong lane.
  tapLane(game, -free);
  game.wait(5);
  EXPECT_EQ(riderLane(game), 0);
  EXPECT_EQ(game.object("fish_10").position(), fish);
  EXPECT_EQ(game.object("garden").position(), garden);
  EXPECT_THAT(game.object("hand").position(), IsNear(Vec2(0.5f, heightOfLane(free)), 0.001f));

  game.tap({-0.3f, 0.25f * static_cast<float>(free)});
  game.wait(1.5);
  EXPECT_EQ(riderLane(game), free);
  EXPECT_LT(courseX(game), -1.2f);
  EXPECT_EQ(game.find("hand"), nullptr);
}

TEST(Octopus, AChildWhoTapsEachFreeLaneInGoodTimeNeverBumps) {
  for (int seed = 0; seed < 36; ++seed) {
    SCOPED_TRACE(seed);
    Game game(ride(seed));
    followTips(game);
    for (size_t pair = 3; pair < 16; ++pair) {
      ASSERT_TRUE(game.waitUntil([&] { return lead(game, pair - 1) > 0.1f; }, 8));
      // Odd seeds wait and even ones do not. With three widths chosen by seed % 3, the 36 seeds
      // run each of the six combinations six times.
      game.wait(seed % 2 ? 1.7 : 0);  // as the last pair goes by, or after some thought
      tapLane(game, freeLaneOf(game, pair));
    }
    const Skeleton& home = *game.object("objHouse").find<Skeleton>();
    ASSERT_TRUE(game.waitUntil([&] { return game.isLocked(); }, 15));
    EXPECT_LT(home.bounds().max.x, game.world().screen().halfWidth());
    EXPECT_EQ(bumps(game), 0);
  }
}

TEST(Octopus, AChildWhoTapsOnlyTheTipsOrEverywhereStillArrives) {
  for (int seed = 0; seed < 18; ++seed) {
    SCOPED_TRACE(seed);
    Game game(ride(seed));
    // Odd seeds tap lanes at random; even ones follow the two tips and then never tap again.
    const bool isWild = seed % 2;
    if (!isWild) followTips(game);
    Random child(static_cast<std::uint64_t>(seed));
    while (game.scene() == "levelOctopus" && game.time() < 150) {
      if (isWild) tapLane(game, child.integer(-1, 2));
      game.wait(child.real(0, 1.5f));
    }
    EXPECT_EQ(game.scene(), "talkOctopusEnd");
    EXPECT_GT(bumps(game), 0);
  }
}

TEST(Octopus, ABumpThrowsTheWorldBackIgnoresTapsAndSendsTheFishAway) {
  Game game({.scene = "levelOctopus"});
  followTips(game);
  const int lane = freeLaneOf(game, 2);
  // Nobody steers after the second tip, and pair 3 frees a different lane, so one of its fish must
  // be hit.
  ASSERT_TRUE(game.waitUntil([&] { return bumps(game) == 1; }, 15));
  const float bumpedAt = courseX(game);
  tapLane(game, freeLaneOf(game, 3));
  game.wait(0.8);
  EXPECT_GT(courseX(game), bumpedAt + 0.2f);
  game.wait(2);
  EXPECT_LT(courseX(game), bumpedAt);
  EXPECT_EQ(riderLane(game), lane);
  // Comparing the two results with != demands that exactly one fish of the pair is gone.
  EXPECT_NE(game.find("fish_30") == nullptr, game.find("fish_31") == nullptr);
  EXPECT_EQ(bumps(game), 1);
}

TEST(Octopus, ASecondBumpIsNotCutShortByTheFirst) {
  Game game({.scene = "levelOctopus"});
  for (int bump = 0; bump < 2; ++bump) {
    game.the<C_OctopusBear>().f_HitByFish();
    game.wait(0.7);
  }
  // By now 1.4 s have passed since the first bump but 0.7 s since the second. If the first one's
  // end still took effect, the world would no longer be moving back.
  EXPECT_EQ(game.the<C_OctopusRocksPool>().f_GetDirection(), -1);
}

TEST(Octopus, AFishThatABumpPushesOutOfViewSwimsOnWhenItReturns) {
  Game game({.scene = "levelOctopus"});
  followTips(game);
  const Skeleton& fish = *game.object("fish_30").find<Skeleton>();
  ASSERT_TRUE(game.waitUntil([&] { return fish.isVisible(); }, 8));
  game.the<C_OctopusBear>().f_HitByFish();
  ASSERT_TRUE(game.waitUntil([&] { return !fish.isVisible(); }, 1));
  // A position within the parent, so the movement of the course does not count, only the fish's
  // own swimming.
  const float place = fish.object().localPosition().x;
  game.wait(4);
  EXPECT_LT(fish.object().localPosition().x, place - 0.2f);
}

TEST(Octopus, ASkippedSecondTipDoesNotLockTheSteering) {
  Game game({.scene = "levelOctopus"});
  ASSERT_TRUE(waitForTip(game));
  game.object("lanes").setPosition({-2.4f, 0, 0});
  game.step();
  tapLane(game, freeLaneOf(game, 1));
  game.wait(1);
  tapLane(game, 0);
  game.wait(1.5);
  EXPECT_EQ(riderLane(game), 0);
  EXPECT_EQ(game.timesHeard("Aqualung"), 3);  // two taps and one breath
}

TEST(Octopus, ABumpBeyondTheEndDoesNotAskForTheSceneChangeAgain) {
  Game game({.scene = "levelOctopus"});
  ASSERT_TRUE(game.playUntil([&] { return courseX(game) < -23.5f; }, 100));
  // A stopSounds still running from the first request would look like a second one below.
  game.wait(0.6);
  game.the<C_OctopusBear>().f_HitByFish();
  EXPECT_FALSE(
      game.waitUntil([&] { return game.world().top().findAll<C_GameScenes>()[0]->isRunning("stopSounds"); }, 1));
  EXPECT_EQ(game.scene(), "talkOctopusEnd");
}

}  // namespace

}  // namespace tests
