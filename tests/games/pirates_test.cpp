/*
 * Checks the pirates' volleys: the first two fruits that wait to be tapped, the flight curves, the
 * uncounted later hits and the single ending. The pool keeps the counts that most tests read, both
 * of fruit thrown and of fruit completed. Until the first two are tapped no further volley comes,
 * so tests of later play burst them first. Timing matters most around the hands, so those tests
 * repeat one scenario at many moments, with a new Game for each.
 */
#include "games/hazard/pirates/level_pirates.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

C_PiratesFruitsPool& pool(Game& game) { return game.the<C_PiratesFruitsPool>(); }
// Brings the angle into -180 to 180 degrees, so a slight lean the other way reads as -10 and not
// 350, and both the check against 0 and the use of abs work.
float heel(Game& game) { return std::remainder(eulerAngles(game.object("tilt").rotation()).z, 360.0f); }
void tapAFruit(Game& game) { game.tap(centreOf(*game.tagged("fruit").at(0))); }

void burstTheFirstTwo(Game& game) {
  ASSERT_TRUE(game.playUntil([&] { return pool(game).f_GetCompleted() == 2; }, 10));
  // Lets go of whatever the autoplayer may still be pressing, so that it does not reach into the
  // rest of the test.
  game.release();
}

TEST(Pirates, TheFirstTwoFruitsWaitUnderTheirHandsAndHoldBackTheNextVolley) {
  Game game({.scene = "levelPirates"});
  const Skeleton& cub = game.the<C_PiratesPlayer>().cub();
  game.wait(20);
  ASSERT_EQ(pool(game).f_GetFruitsOut(), 2);
  EXPECT_GT(game.timesHeard("Misc/Tip"), 20);

  tapAFruit(game);
  game.wait(5);
  // Tapping one of the two fruits does not lower this number, and the next volley still waits for
  // the other.
  EXPECT_EQ(pool(game).f_GetFruitsOut(), 2);
  EXPECT_THAT(game.object("hand").position(), IsNear(centreOf(*game.tagged("fruit").at(0)), 0.001f));
  EXPECT_TRUE(cub.isPlaying("storm_fear"));

  tapAFruit(game);
  // Checked with no wait, so the cub must calm down with the second tap itself.
  EXPECT_TRUE(cub.isPlaying("storm_idle"));
  EXPECT_TRUE(game.waitUntil([&] { return pool(game).f_GetFruitsOut() > 2; }, 0.5));
}

// The moments lie in each half of the pulse, and around its peak.
TEST(Pirates, AHandChimesNoMoreOnceItsFruitIsTapped) {
  for (const double phase : {0.0, 0.2, 0.45, 0.55, 0.8}) {
    SCOPED_TRACE(testing::Message() << "taps " << phase << " s after the second chime");
    Game game({.scene = "levelPirates"});
    ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("Misc/Tip") == 2; }, 8));  // each hand has chimed
    game.wait(phase);
    tapAFruit(game);
    tapAFruit(game);
    // Counted after both taps, so only chimes that come later can fail the test.
    const int chimes = game.timesHeard("Misc/Tip");
    game.wait(1.5);
    EXPECT_EQ(game.timesHeard("Misc/Tip"), chimes);
  }
}

// The moments lie in the flight, around the landing, and within the hand's fade-in.
TEST(Pirates, NoTimingOfTheFirstTwoTapsLeavesAHandBehind) {
  for (const double first : {0.0, 1.0, 2.2, 2.35, 2.5, 2.6, 3.5}) {
    for (const double gap : {0.0, 0.2, 3.0}) {
      SCOPED_TRACE(testing::Message() << "taps after " << first << " s and " << gap << " s more");
      Game game({.scene = "levelPirates"});
      ASSERT_TRUE(game.waitUntil([&] { return pool(game).f_GetFruitsOut() == 2; }, 5));
      // Each pause comes before its tap, so a gap of 0 puts both taps at the same moment. The
      // lists give 21 games in all.
      for (const double pause : {first, gap}) {
        game.wait(pause);
        tapAFruit(game);
      }
      game.wait(0.3);
      EXPECT_EQ(game.find("hand"), nullptr);
      EXPECT_TRUE(game.waitUntil([&] { return pool(game).f_GetFruitsOut() > 2; }, 4));
    }
  }
}

TEST(Pirates, EveryThrowLandsOnTheHullAndStaysClearOfBackOnTheNarrowestScreen) {
  Game game({.width = 1024, .height = 768, .scene = "levelPirates"});
  auto& pirates = game.the<C_PiratesPirateShip>();
  Range patrol{1, 1};
  // Watches for 100 s of game time to find how far the cannon travels to either side.
  for (int look = 0; look < 1000; ++look) {
    game.wait(0.1);
    const float x = pirates.f_GetCannonPosition().x;
    patrol = look == 0 ? Range{x, x} : Range{std::min(patrol.min, x), std::max(patrol.max, x)};
  }
  ASSERT_GT(patrol.max - patrol.min, 0.3f);  // it has been to both borders

  const Vec2 ship = game.object("berth").position();
  const Rect hull = Rect::around(ship + Vec2{0, 0.2f}, {1.45f, 0.3f});
  const Shape back = game.object("buttonBack").find<Collider>()->shape();
  for (const C_PiratesFruit* fruit : pool(game).object().findAll<C_PiratesFruit>()) {
    for (const float x : {patrol.min, patrol.max}) {
      // The extremes are enough for the hull and the view: at a given step the height is fixed and
      // x lies between the values found here.
      for (const float length : {C_PiratesFruit::kLengthFactor.min, C_PiratesFruit::kLengthFactor.max}) {
        const auto at = [&](float step) {
          return Vec2{x + length * fruit->sceneData().m_AnimX(step),
                      pirates.f_GetCannonPosition().y + fruit->sceneData().m_AnimY(step)};
        };
        EXPECT_TRUE(hull.contains(at(1))) << testing::PrintToString(at(1));
        // The limit lies just above 1 because repeated adding of 0.05 is not exact; the sample at
        // the landing is thus included, 21 in all.
        for (float step = 0; step < 1.01f; step += 0.05f) {
          // Growing by a negative amount shrinks the view, which keeps the fruit's centre at least
          // 0.2 inside the edge.
          EXPECT_TRUE(game.world().screen().view().grown(-0.2f).contains(at(step)));
          EXPECT_GT(distance2D(at(step), back.centre), back.radius + 0.3f);
        }
      }
    }
  }
}

TEST(Pirates, AThrowIsSkippedWhenNoFruitIsIdle) {
  Game game({.scene = "levelPirates"});
  // An active fruit counts as in use, so this leaves the pool with nothing to throw.
  for (C_PiratesFruit* fruit : pool(game).object().findAll<C_PiratesFruit>()) fruit->object().setActive(true);
  game.wait(5);
  EXPECT_EQ(game.timesHeard("Pirates/Cannon"), 0);

  pool(game).f_GetFruit(3).object().setActive(false);
  // One idle fruit is enough for a throw, which also shows that skipped throws do not end the
  // firing.
  EXPECT_TRUE(game.waitUntil([&] { return game.timesHeard("Pirates/Cannon") == 1; }, 4));
}

TEST(Pirates, LaterFruitBurstsOnTheShipUncountedAndAWobbleCutShortIsForgotten) {
  Game game({.scene = "levelPirates"});
  for (int visit = 0; visit < 2; ++visit) {
    // On the second visit this follows a jump made while the ship leaned by more than 7 degrees.
    EXPECT_NEAR(heel(game), 0, 0.001f);
    burstTheFirstTwo(game);
    ASSERT_TRUE(game.waitUntil([&] { return std::abs(heel(game)) > 7; }, 8));
    EXPECT_EQ(pool(game).f_GetCompleted(), 2);
    EXPECT_EQ(game.find("hand"), nullptr);
    game.jumpTo(SceneType::levelPirates);
  }
}

TEST(Pirates, TwoQuickLastTapsEndTheGameOnceWhenThePiratesAreGone) {
  Game game({.scene = "levelPirates"});
  const int goal = pool(game).f_GetFruitsNumber();
  // Two calls more than the goal, all 0.05 s apart: the extra ones may neither raise the count nor
  // start a second ending.
  for (int tap = 0; tap < goal + 2; ++tap) {
    pool(game).f_IncreaseCompleted();
    game.wait(0.05);
  }
  EXPECT_EQ(pool(game).f_GetCompleted(), goal);
  ASSERT_TRUE(game.waitUntil([] { return C_GameScenes::f_GetEndingFX().f_GetState(); }, 4));
  EXPECT_FLOAT_EQ(game.the<C_PiratesPirateShip>().f_GetPosition().x, 2.5f);
  EXPECT_LT(game.object("heading").localScale().x, 0);  // they have left bow first
  EXPECT_FLOAT_EQ(game.the<C_PiratesProgressPirates>().shownShare(), 1);
  game.wait(5);
  EXPECT_EQ(game.timesHeard("EndingFX"), 1);
  EXPECT_EQ(pool(game).f_GetFruitsOut(), 0);

  game.jumpTo(SceneType::levelPirates);
  // The next visit must undo the mirroring that turned the ship for its departure.
  EXPECT_GT(game.object("heading").localScale().x, 0);
}

}  // namespace
}  // namespace tests
