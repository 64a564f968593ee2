/*
 * Starts the ending celebration and checks its balloons, their popping and its music. The
 * celebration is fetched anew from C_GameScenes at each use, so a game must be running.
 */
#include "shell/celebration/balloon.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

C_EndingFX& celebration() { return C_GameScenes::f_GetEndingFX(); }

long risingBalloons() {
  return std::ranges::count_if(celebration().object().findAll<C_Balloon>(),
                               [](const C_Balloon* balloon) { return balloon->isRunning("scaleUp"); });
}

TEST(Celebration, ReleasesThreeBurstsOfFifteenAndIsGoneInTheNextScene) {
  Game game({.scene = "mainMenu"});
  celebration().f_ActivateEnd();
  game.wait(0.6);
  // The counts are taken at 0.6, 4.85, 9.1 and 13.35 s: one in each of the three bursts and one
  // after the last.
  for (const long expected : {15, 15, 15, 0}) {
    EXPECT_EQ(risingBalloons(), expected);
    game.wait(4.25);
  }
  game.jumpTo(SceneType::selectShip);
  game.step();
  EXPECT_FALSE(celebration().f_GetState());
  EXPECT_THAT(celebration().object().findAll<C_Balloon>(), testing::IsEmpty());
}

TEST(Celebration, EachTapPopsOneOfTwoBalloonsThatOverlap) {
  Game game({.scene = "mainMenu"});
  celebration().f_ActivateEnd();
  game.wait(1.5);
  const Vec2 aside{-1.7f, -0.95f};  // below all the others
  for (const char* name : {"objBalloon_00", "objBalloon_10"}) {
    // Without its routines a balloon stays where it is put, so both lie under the same tap.
    game.object(name).find<C_Balloon>()->stopAll();
    game.object(name).setPosition2D(aside);
  }
  // The third tap finds no balloon left, so the count stays at 2.
  for (const int pops : {1, 2, 2}) {
    game.tap(aside);
    EXPECT_EQ(game.timesHeard("BalloonBlowUp"), pops);
  }
}

TEST(Celebration, BringsTheMenuThemeUnlessThatIsPlaying) {
  // The first scene has music of its own that must give way; the second already plays the theme,
  // which must not start again.
  for (const char* scene : {"levelDrown", "talkStart"}) {
    Game game({.scene = scene});
    game.wait(3);
    celebration().f_ActivateEnd();
    game.wait(3);
    EXPECT_EQ(game.timesHeard("BG/Menu"), 1) << scene;
    EXPECT_FALSE(game.isSounding("BG/Drown"));
  }
}

}  // namespace
}  // namespace tests
