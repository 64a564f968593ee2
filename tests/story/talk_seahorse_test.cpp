/*
 * Checks that the house shown in the story and on the hub agrees with the one built in the game,
 * and that the talks run in order. A house is compared through the addresses of its pictures, part
 * by part. The design can differ from one visit to the level to the next, so the tests repeat
 * visits until both designs have turned up, ten at most.
 */
#include <set>

#include "games/helping/seahorse/house.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "shell/voyage/markers.h"
#include "support/game.h"

namespace tests {
namespace {

bool plays(Game& game, std::string_view rig, std::string_view animation) {
  return game.object(rig).find<Skeleton>()->isPlaying(animation);
}

// Keeps the order of the parts, so two houses are equal when each part shows the same picture. It
// works in any scene whose parts are named part_0, part_1 and so on.
std::vector<const Picture*> houseOnShow(Game& game) {
  std::vector<const Picture*> pictures;
  for (size_t part = 0; part < kHousePartCount; ++part) {
    pictures.push_back(game.object("part_" + std::to_string(part)).find<Sprite>()->picture);
  }
  return pictures;
}

// Sprites that share a picture count once; what matters here is whether a picture appears at all.
std::set<const Picture*> picturesBelow(const Object& object) {
  std::set<const Picture*> pictures;
  for (const Sprite* sprite : object.findAll<Sprite>()) pictures.insert(sprite->picture);
  return pictures;
}

std::set<const Picture*> picturesOfTheSceneOnShow() {
  return picturesBelow(C_GameScenes::f_GetRoot(C_GameScenes::f_GetSceneType()).object());
}

// The hub's marker and the story's two clouds are dressed before the game picks the design, so they may only show
// what both designs share.
TEST(TalkSeahorse, TheHousePromisedFitsWhicheverDesignIsBuilt) {
  Game game({.scene = "levelSea"});
  std::vector<std::set<const Picture*>> promises{picturesBelow(game.the<C_SeaSeahorse>().object())};
  std::set<std::vector<const Picture*>> designs;
  for (int visit = 0; visit < 10 && designs.size() < kHouseTypeCount; ++visit) {
    game.jumpTo(SceneType::talkSeahorse);
    promises.push_back(picturesOfTheSceneOnShow());
    ASSERT_TRUE(game.waitForScene("levelSeahorse", 20));
    ASSERT_TRUE(game.playUntil([&] { return game.the<C_SeahorseHouse>().f_CheckState(); }, 90));
    designs.insert(houseOnShow(game));
  }
  // Ten visits may all have brought the same design; the comparison below needs both.
  ASSERT_EQ(designs.size(), kHouseTypeCount);

  const std::set<const Picture*> first(designs.begin()->begin(), designs.begin()->end());
  const std::set<const Picture*> second(designs.rbegin()->begin(), designs.rbegin()->end());
  std::vector<const Picture*> ofOneDesign;
  // Leaves the pictures found in just one of the designs: from {a, b, c} and {a, b, d} come c and
  // d. Both inputs must be sorted, which std::set ensures.
  std::ranges::set_symmetric_difference(first, second, std::back_inserter(ofOneDesign));
  // With nothing in this list the loop below would pass without checking anything.
  ASSERT_FALSE(ofOneDesign.empty());
  for (const auto& promise : promises) {
    for (const Picture* picture : ofOneDesign) EXPECT_FALSE(promise.contains(picture)) << picture->name;
  }
}

TEST(TalkSeahorse, TheSeahorseFinishesItsPleaAndCriesOnWhileTheCubAnswers) {
  Game game({.scene = "talkSeahorse"});
  ASSERT_TRUE(game.waitUntil([&] { return game.isSounding("Seahorse/TalkSeahorse"); }, 2.1));
  EXPECT_TRUE(plays(game, "seahorse", "cry_talk"));
  ASSERT_TRUE(game.waitUntil([&] { return game.isSounding("Bear/TalkSeahorse"); }, 7));
  EXPECT_FALSE(game.isSounding("Seahorse/TalkSeahorse"));
  EXPECT_TRUE(plays(game, "seahorse", "cry"));
}

TEST(TalkSeahorseEnd, ShowsTheHouseThatWasBuilt) {
  std::set<std::vector<const Picture*>> designs;
  Game game({.scene = "levelSeahorse"});
  for (int visit = 0; visit < 10 && designs.size() < kHouseTypeCount; ++visit) {
    game.jumpTo(SceneType::levelSeahorse);
    ASSERT_TRUE(game.playUntil([&] { return game.the<C_SeahorseHouse>().f_CheckState(); }, 90));
    const auto built = houseOnShow(game);
    ASSERT_TRUE(game.waitForScene("talkSeahorseEnd", 5));
    // The end scene has parts with the same names, so the same function reads its house.
    EXPECT_EQ(houseOnShow(game), built);
    designs.insert(built);
    game.wait(2);
  }
  EXPECT_EQ(designs.size(), kHouseTypeCount);
}

TEST(TalkSeahorseEnd, BothCheerAfterThanksAndGoodbyeAndThePropellerStillTurns) {
  Game game({.scene = "talkSeahorseEnd"});
  ASSERT_TRUE(game.waitUntil([] { return C_GameScenes::f_GetEndingFX().f_GetState(); }, 8));
  EXPECT_EQ(game.timesHeard("ThanksSeahorse"), 1);
  EXPECT_EQ(game.timesHeard("Bye_All"), 1);
  EXPECT_TRUE(plays(game, "cub", "happy2"));
  EXPECT_TRUE(plays(game, "seahorse", "happy"));

  const Quat before = game.object("propeller").localRotation();
  game.wait(0.2);
  EXPECT_NE(game.object("propeller").localRotation(), before);
}

}  // namespace
}  // namespace tests
