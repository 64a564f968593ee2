/*
 * Drives one seeded game from the logo until the main menu has been entered twice, notes each
 * scene entered on the way, and then checks which scenes appeared, how often, and what was logged.
 */
#include <set>

#include "shell/scene_table.h"
#include "support/game.h"

namespace tests {
namespace {

TEST(WholeGame, TwoVoyagesFromTheLogoShowEveryStopAndBothEndings) {
  constexpr double kLongestScene = 240;  // seconds
  Game game({.seed = 3, .ship = 4});
  EXPECT_EQ(game.scene(), "logo");
  ASSERT_TRUE(game.play(4));

  std::multiset<std::string_view> entered;
  while (entered.count("mainMenu") < 2) {
    ASSERT_TRUE(game.play(kLongestScene)) << "stuck in " << game.scene();
    ASSERT_THAT(game.roots(), testing::ElementsAre(game.scene()));
    // Bounds the loop, so a game that circles without reaching the menu fails instead of running
    // forever.
    ASSERT_LT(entered.size(), 60u);
    entered.insert(game.scene());
  }

  for (size_t i = 0; i < kSceneCount; ++i) {
    const std::string_view scene = nameOf(static_cast<SceneType>(i));
    EXPECT_EQ(entered.contains(scene), scene != "talkEnd") << scene;
  }
  EXPECT_EQ(entered.count("levelSea"), 2 * 7u) << "once from the harbour and once after each stop";
  EXPECT_THAT(game.log, testing::ElementsAre("Create _ZirkAds ...", "Create _ZirkExtra ..."));
}

}  // namespace
}  // namespace tests
