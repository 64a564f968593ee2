#include "shell/common/scene_type.h"
#include "shell/core.h"
#include "support/game.h"

namespace tests {
namespace {

using enum C_Enums::SceneType;
using testing::ElementsAre;

TEST(SceneChange, PlayLocksAtOnceChangesUnderTheFadeAndFreesTheLockASecondLater) {
  Game game({.scene = "mainMenu"});
  const Vec2 play = game.object("buttonPlay").position();
  game.tap(play);
  EXPECT_TRUE(game.isLocked());
  game.wait(0.5);
  game.tap(play);
  ASSERT_TRUE(game.waitForScene("selectShip", 2));
  EXPECT_NEAR(game.time(), 1.7, 0.05);
  EXPECT_EQ(game.object("fader").find<Renderer>()->color.a, 1);
  ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, 2));
  EXPECT_NEAR(game.time(), 2.7, 0.05);
  EXPECT_EQ(game.find("fader"), nullptr);
  EXPECT_THAT(game.roots(), ElementsAre("selectShip"));
  EXPECT_EQ(game.timesHeard("UI/Button"), 1);
  EXPECT_EQ(game.timesHeard("Audio/BG/"), 1) << "both scenes have the same tune";
}

// A child taps on through a change faster than frames come: the taps wait their turn, and those made under the lock
// are dropped however late they reach the buttons, but one made once it is free still counts.
TEST(SceneChange, ABurstOfTapsUnderTheLockStartsNoSecondChangeHoweverLateItArrives) {
  constexpr double kChange = 2.7;  // seconds from a tap until the lock is free
  const struct {
    const char* scene;
    const char* button;
    const char* next;
    const char* afterAFreshTap;  // on the same spot, which the ship of the choice takes
  } cases[]{{"levelDrown", "buttonBack", "levelSea", "mainMenu"},
            {"mainMenu", "buttonPlay", "selectShip", "talkStart"}};
  for (const int fps : {10, 20, 60}) {
    for (const auto& [scene, button, next, afterAFreshTap] : cases) {
      for (const bool isTappedOnceFree : {false, true}) {
        SCOPED_TRACE(testing::Message() << scene << " at " << fps << " frames a second"
                                        << (isTappedOnceFree ? ", and a tap once the lock is free" : ""));
        Game game({.scene = scene, .fps = fps});
        const Vec2 at = game.object(button).position();
        game.press(at);
        while (game.isLocked()) game.press(at);  // a press lets the last go: two events a frame, so a queue builds
        if (isTappedOnceFree) game.tap(at);
        game.wait(kChange + 1);
        EXPECT_EQ(game.scene(), isTappedOnceFree ? afterAFreshTap : next);
        EXPECT_EQ(game.timesHeard("UI/Button") + game.timesHeard("SelectShip/SelectShip"), isTappedOnceFree ? 2 : 1);
      }
    }
  }
}

TEST(SceneChange, BackLeadsFromAStopToTheHubAndFromAnywhereElseToTheMenu) {
  const std::pair<const char*, const char*> cases[]{{"selectShip", "mainMenu"}, {"talkStart", "mainMenu"},
                                                    {"levelSea", "mainMenu"},   {"talkEndBox0", "mainMenu"},
                                                    {"levelDrown", "levelSea"}, {"talkOctopusEnd", "levelSea"}};
  for (const auto& [from, to] : cases) {
    Game game({.scene = from});
    game.goBack();
    EXPECT_THAT(game.roots(), ElementsAre(to)) << from;
  }
}

TEST(SceneChange, BackInTheMenuOnlyFreesTheLock) {
  Game game({.scene = "mainMenu"});
  C_GameScenes::f_SetIsClicked(true);
  C_Core::f_ClickButton(C_Enums::Button::Back);
  EXPECT_FALSE(game.isLocked());
  EXPECT_FALSE(game.waitUntil([&] { return game.isLocked(); }, 3));
}

TEST(SceneChange, TheFirstRequestIsTheOneThatHappensAndTheFadeNeverStartsOver) {
  for (const double delay : {0.0, 0.5, 1.5}) {
    SCOPED_TRACE(testing::Message() << "second request after " << delay << " s");
    Game game({.scene = "selectShip"});
    C_GameScenes::f_ChangeScene(selectShip, mainMenu, kReturning, kCompleted);
    bool isAsked = false;
    double switched = 0;
    float cover = 0;
    bool isEverLighter = false;
    while (game.isLocked() && game.time() < 4) {
      if (!isAsked && game.time() >= delay) {
        isAsked = true;
        C_GameScenes::f_ChangeScene(C_GameScenes::f_GetSceneType(), talkEnd, kFirstTime, kCompleted);
      }
      game.step();
      const float now = game.find("fader") ? game.object("fader").find<Renderer>()->color.a : 0;
      isEverLighter = isEverLighter || (switched == 0 && now < cover);
      cover = std::max(cover, now);
      if (switched == 0 && game.scene() != "selectShip") switched = game.time();
    }
    EXPECT_FALSE(isEverLighter);
    EXPECT_NEAR(switched, 1.55, 0.05);
    EXPECT_NEAR(game.time(), 2.55, 0.05) << "the lock is free";
    game.wait(3);
    EXPECT_THAT(game.roots(), ElementsAre("mainMenu"));
    EXPECT_FALSE(game.isLocked());
  }
}

TEST(SceneChange, TheNewSceneMayAskForItsOwnChangeWhileTheScreenClears) {
  Game game({.scene = "selectShip"});
  C_GameScenes::f_ChangeScene(selectShip, mainMenu, kReturning, kCompleted);
  ASSERT_TRUE(game.waitForScene("mainMenu", 2));
  game.wait(0.2);  // the scene asks before the sounds' fade would outlast the screen's
  C_GameScenes::f_ChangeScene(mainMenu, talkEnd, kFirstTime, kCompleted);
  float cover = game.object("fader").find<Renderer>()->color.a;
  while (game.scene() == "mainMenu") {
    game.step();
    const float now = game.object("fader").find<Renderer>()->color.a;
    EXPECT_GT(now, 0) << "the screen stays partly covered";
    EXPECT_LT(std::abs(now - cover), 0.05f) << "the cover turns about, with no jump";
    cover = now;
  }
  EXPECT_TRUE(game.isLocked());
  ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, 2));
  EXPECT_THAT(game.roots(), ElementsAre("talkEnd"));
}

TEST(SceneChange, AnotherMusicGroupCrossFadesAndTalkEndHasNone) {
  Game game({.scene = "mainMenu"});
  C_GameScenes::f_ChangeScene(mainMenu, levelSea, kFirstTime, kCompleted);
  game.wait(1.55 + 1);
  EXPECT_TRUE(game.isSounding("BG/MenuSelectTalk") && game.isSounding("BG/SeaLost"));
  game.wait(1.2);
  EXPECT_FALSE(game.isSounding("BG/MenuSelectTalk"));

  C_GameScenes::f_ChangeScene(levelSea, talkEnd, kFirstTime, kCompleted);
  game.wait(4);
  EXPECT_FALSE(game.isSounding("Audio/BG/"));
  game.goBack();
  EXPECT_TRUE(game.isSounding("BG/MenuSelectTalk"));
}

}  // namespace
}  // namespace tests
