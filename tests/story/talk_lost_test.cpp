/*
 * Plays the scene in which a lost animal pleads from an island and the player drags it to the
 * ship. The tests cover the dialogue left to itself or cut off by a pick-up, a missed and a good
 * drop, and a visit entered with the animal still in the hand.
 */
#include "story/lost/talk_lost.h"

#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

Vec2 animal(Game& game) { return centreOf(*game.tagged("passanger").at(0)); }
Vec2 ship(Game& game) { return centreOf(*game.tagged("Player").at(0)); }

// A closed cloud is scaled to zero, so the open ones are those with a positive scale.
int openClouds(Game& game) {
  const auto clouds = game.object("talkLost").findAll<C_TalkCloudScale>();
  return static_cast<int>(std::ranges::count_if(clouds, [](auto* cloud) { return cloud->object().scale().x > 0; }));
}

TEST(TalkLost, TheCubAnswersAfterTheAnimalsPleaAndHisCloudStaysOpen) {
  Game game({.scene = "talkLost"});
  ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("Lost/TalkLost") == 1; }, 2.1));
  ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("Bear/TalkLost") == 1; }, 7));
  EXPECT_FALSE(game.isSounding("Lost/TalkLost"));
  game.wait(10);
  EXPECT_EQ(openClouds(game), 1);
}

TEST(TalkLost, PickingTheAnimalUpEndsTheDialogueWhereverItIs) {
  // Moments early and late in the dialogue; the count of voices at each must still hold 12 s after
  // the press.
  for (const double moment : {1.0, 2.2, 4.0, 8.3}) {
    SCOPED_TRACE(moment);
    Game game({.scene = "talkLost"});
    game.wait(moment);
    const int lines = game.timesHeard("Audio/VC/");
    game.press(animal(game));
    game.wait(12);
    EXPECT_EQ(game.timesHeard("Audio/VC/"), lines);
    EXPECT_EQ(openClouds(game), 0);
    EXPECT_TRUE(game.object("mouse").find<Skeleton>()->isPlaying("idle"));
    EXPECT_FALSE(game.the<C_TalkLostHelp>().isInSight());
  }
}

TEST(TalkLost, AMissReturnsItToTheIslandAndADropOnTheShipLeavesFiveSecondsLater) {
  Game game({.scene = "talkLost"});
  game.drag(animal(game), {1, 0.8f});
  game.wait(1.1);
  EXPECT_THAT(game.object("mouse").position(), IsNear(game.object("animalPoint").position(), 0.001f));
  ASSERT_TRUE(game.waitUntil([&] { return game.the<C_TalkLostHelp>().isInSight(); }, 6));

  game.drag(animal(game), ship(game));
  const double dropped = game.time();
  ASSERT_TRUE(game.waitForScene("levelLost", 8));
  // Five seconds aboard and 1.55 s for the change of scene make 6.55 s.
  EXPECT_NEAR(game.time() - dropped, 5 + 1.55, 0.15);
}

TEST(TalkLost, AnAnimalLeftInTheHandIsBehindTheShipAgainOnTheNextVisit) {
  Game game({.scene = "talkLost"});
  game.press(animal(game));
  // No release comes before the jump, so the new visit must itself put the animal back in the
  // drawing order.
  game.jumpTo(SceneType::talkLost);
  EXPECT_LT(game.object("mouse").find<Skeleton>()->sorting, Sorting(Layer::ShipBack));
}

}  // namespace
}  // namespace tests
