/*
 * Checks how a launch chooses the six stops of a voyage from the set stored in settings.json. A
 * stored number holds the stop in its tens and the variant in its units; a launch reads the last
 * set, switches the variants, shuffles the order and stores the result. Trying out a single scene
 * plans in the same way but does not write.
 */
#include <set>

#include "shell/common/scene_type.h"
#include "shell/voyage/db.h"
#include "shell/voyage/level_sea.h"
#include "support/game.h"

namespace tests {
namespace {

using enum C_Enums::SceneType;
using testing::UnorderedElementsAreArray;

// As codes these are 1, 10, 21, 31, 41, 50, and the second voyage is 0, 10, 20, 30, 40, 50. Stops
// 1 and 5 have the same scene in both.
const std::vector kFirstVoyage{levelDrown, talkSeahorse, levelPirates, talkCollect, levelTornado, talkOctopus};
const std::vector kSecondVoyage{talkLost, talkSeahorse, levelCrabs, talkFishing, levelStorm, talkOctopus};

/// The first scene of each stop of the voyage that a launch plans, from the menu or else as `options` say.
std::vector<SceneType> plannedBy(app::Options options) {
  const bool isTryOut = !options.scene.empty();
  Game game(options);
  if (!isTryOut) {
    EXPECT_TRUE(game.waitForScene("mainMenu", 10));
    game.jumpTo(levelSea);
  }
  std::vector<SceneType> scenes;
  for (const Stop stop : C_GameScenes::f_GetLevelSea().f_GetGamesSet()) scenes.push_back(stop.firstScene());
  return scenes;
}

std::vector<SceneType> plannedAfter(const std::string& stored) {
  const TempFolder data;
  data.write("settings.json", R"({"0": ")" + stored + R"("})");
  return plannedBy({.dataDir = data.path()});
}

TEST(VoyagePlan, VariantsAlternateFromLaunchToLaunch) {
  const TempFolder data;
  {
    // The scope ends this game before the next launch reads the same folder.
    Game game({.dataDir = data.path()});
    ASSERT_TRUE(game.waitForScene("mainMenu", 10));
    EXPECT_THAT(data.read("settings.json"), testing::HasSubstr(R"("0":"00;10;20;30;40;50")"));
  }
  EXPECT_THAT(plannedBy({.dataDir = data.path()}), UnorderedElementsAreArray(kFirstVoyage));
  // The codes may come in any order, so the pattern accepts six of them in a row.
  EXPECT_THAT(data.read("settings.json"), testing::ContainsRegex(R"("((1|10|21|31|41|50);?){6}")"));
  EXPECT_THAT(plannedBy({.dataDir = data.path()}), UnorderedElementsAreArray(kSecondVoyage));
  EXPECT_THAT(plannedBy({.dataDir = data.path()}), UnorderedElementsAreArray(kFirstVoyage));
}

TEST(VoyagePlan, TheOrderIsLeftToChance) {
  std::set<SceneType> firstStops;
  for (int seed = 0; seed < 8; ++seed) firstStops.insert(plannedBy({.seed = seed}).front());
  EXPECT_GT(firstStops.size(), 2u);
}

TEST(VoyagePlan, DamagedTextCountsAsTheDefaultSet) {
  // Most of these are the set 1;10;21;31;41;50 with one fault, such as a missing or extra number,
  // a stray letter, an overflow, an unknown stop 6 or stop 2 twice. Read as valid, that set would
  // lead to the second voyage, so the first one proves the fallback.
  for (const char* stored :
       {"", "1;10;21", "1;10;21;31;41;", "1;10;21;31;41;50;50", "1;10;2x;31;41;50", "1;10;21;31;41;99999999999",
        "-1;10;21;31;41;50", "1;10;21;31;41;60", "1;10;21;21;41;50"}) {
    EXPECT_THAT(plannedAfter(stored), UnorderedElementsAreArray(kFirstVoyage)) << stored;
  }
}

TEST(VoyagePlan, AnyLastDigitButZeroIsFollowedByTheFirstVariant) {
  EXPECT_THAT(plannedAfter("2;17;29;35;41;53"), UnorderedElementsAreArray(kSecondVoyage));
}

TEST(VoyagePlan, ASceneTriedOutFollowsTheStoredSetAndLeavesIt) {
  const TempFolder data;
  const std::string stored = R"({"0": "1;10;21;31;41;50"})";
  data.write("settings.json", stored);
  for (const char* scene : {"levelSea", "levelCrabs"}) {
    // The same stored set gives the same voyage both times, since nothing is written in between.
    EXPECT_THAT(plannedBy({.dataDir = data.path(), .scene = scene}), UnorderedElementsAreArray(kSecondVoyage));
    EXPECT_EQ(data.read("settings.json"), stored) << scene;
  }
  EXPECT_THAT(plannedBy({.dataDir = data.path()}), UnorderedElementsAreArray(kSecondVoyage));
  // An ordinary launch does store its plan, so the text must now differ.
  EXPECT_NE(data.read("settings.json"), stored);
}

TEST(VoyagePlan, AShortcutIntoAStopMakesItTheFirstOfAWholeVoyage) {
  Game game({.scene = "levelVillage"});
  const C_LevelSea& hub = C_GameScenes::f_GetLevelSea();
  EXPECT_EQ(hub.f_GetNextScene(), talkLost);
  // Code 0 takes the place of the 1 that would follow the default set; the other five stops are
  // planned as usual.
  EXPECT_THAT(C_db::f_Get(), testing::UnorderedElementsAre(0, 10, 21, 31, 41, 50));
}

}  // namespace
}  // namespace tests
