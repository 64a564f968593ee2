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

TEST(SceneChange, ASecondRequestReplacesTheFirstUnlessItsSceneIsGoneByThen) {
  const std::pair<double, const char*> cases[]{{0.5, "talkEnd"}, {1.5, "mainMenu"}};
  for (const auto& [delay, winner] : cases) {
    Game game({.scene = "selectShip"});
    C_GameScenes::f_ChangeScene(selectShip, mainMenu, false, true);
    game.wait(delay);
    C_GameScenes::f_ChangeScene(selectShip, talkEnd, true, true);
    game.wait(4);
    EXPECT_THAT(game.roots(), ElementsAre(winner));
    EXPECT_FALSE(game.isLocked());
  }
}

TEST(SceneChange, AnotherMusicGroupCrossFadesAndTalkEndHasNone) {
  Game game({.scene = "mainMenu"});
  C_GameScenes::f_ChangeScene(mainMenu, levelSea, true, true);
  game.wait(1.55 + 1);
  EXPECT_TRUE(game.isSounding("BG/MenuSelectTalk") && game.isSounding("BG/SeaLost"));
  game.wait(1.2);
  EXPECT_FALSE(game.isSounding("BG/MenuSelectTalk"));

  C_GameScenes::f_ChangeScene(levelSea, talkEnd, true, true);
  game.wait(4);
  EXPECT_FALSE(game.isSounding("Audio/BG/"));
  game.goBack();
  EXPECT_TRUE(game.isSounding("BG/MenuSelectTalk"));
}

}  // namespace
}  // namespace tests
