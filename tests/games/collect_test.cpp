/*
 * Plays the collecting level through taps and checks the claw's throw from start to delivery. A
 * tap sends the claw out on its rope, which counts as busy until it is back; what it touched is
 * then carried to its bubble or to the can. Tests wait on that busy state, on sounds and on
 * objects switching off, so a change to any of these also changes when the checks are made.
 */
#include "games/helping/collect/level_collect.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr Vec2 kOpenWater{1.2f, 0.2f};

bool isRopeBusy(Game& game) { return game.the<C_CollectHook>().f_GetScalingState(); }
bool isCelebrating() { return C_GameScenes::f_GetEndingFX().f_GetState(); }

TEST(Collect, AMissReachesTheTapIgnoresOtherTapsAndComesBackSilently) {
  Game game({.scene = "levelCollect"});
  game.tap({0.5f, game.object("anchor").position().y});
  EXPECT_FALSE(isRopeBusy(game));

  game.tap(kOpenWater);
  // This tap comes while the rope is out, so the claw must still arrive at the first one.
  game.tap({0, -0.9f});
  ASSERT_TRUE(game.waitUntil([&] { return game.isSounding("ScaleRope-"); }, 3));
  EXPECT_THAT(Vec2(game.object("claw").position()), IsNear(kOpenWater, 0.02f));

  ASSERT_TRUE(game.waitUntil([&] { return !isRopeBusy(game); }, 3));
  EXPECT_FALSE(game.isSounding("Audio/LP/"));
  EXPECT_EQ(game.timesHeard("Audio/VC/"), 0);
}

TEST(Collect, NothingFloatsIntoTheIdleClaw) {
  Game game({.scene = "levelCollect"});
  game.wait(60);
  EXPECT_EQ(game.timesHeard("Collect/Catch"), 0);
}

TEST(Collect, AnItemFliesToItsOwnBubbleAndColoursIt) {
  Game game({.scene = "levelCollect"});
  auto& bar = game.the<C_CollectItemsBar>();
  const Sprite& bubble = *bar.sceneData().mmh_objItemsSprRend[2];
  Object& item = game.object("item_2");
  // Taken before the throw, to be compared with the bubble once the item has been delivered.
  const Picture* toy = item.find<Sprite>()->picture;
  ASSERT_NE(bubble.picture, toy);

  game.tap(item.position());
  ASSERT_TRUE(game.waitUntil([&] { return !item.isActive(); }, 5));
  EXPECT_THAT(item.position(), IsNear(bar.f_GetPosition(2), 0.001f));
  EXPECT_EQ(bubble.picture, toy);
  EXPECT_EQ(game.timesHeard("Bear/CatchThing_"), 1);
}

TEST(Collect, TwoThingsTouchedAsTheJawsCloseShareOnePullBackAndAreBothDelivered) {
  Game game({.scene = "levelCollect"});
  Object& item = game.object("item_2");
  Object& trash = game.object("trash_0");
  game.tap(item.position());
  ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("Collect/Catch") == 1; }, 3));
  game.wait(0.05);
  // Its floating would otherwise move it away from the place it is given next.
  trash.find<C_CollectItem>()->stop("toFloat");
  trash.setPosition(item.position());

  ASSERT_TRUE(game.waitUntil([&] { return !item.isActive() && !trash.isActive(); }, 5));
  EXPECT_EQ(game.timesHeard("ScaleRope-"), 1);
  EXPECT_FALSE(game.isSounding("Audio/LP/"));
  EXPECT_THAT(trash.position(), IsNear(game.object("canMouth").position(), 0.001f));
  EXPECT_EQ(game.timesHeard("Collect/TrashCan"), 1);
}

TEST(Collect, IsWonByTheLastDeliveryAndALateThrowDoesNotEndTheCheering) {
  Game game({.scene = "levelCollect"});
  // An empty sea is not enough: the rope must be back too, or the next tap would be ignored.
  ASSERT_TRUE(game.playUntil([&] { return game.tagged("thing").empty() && !isRopeBusy(game); }, 60));
  game.wait(0.5);
  EXPECT_FALSE(isCelebrating());
  game.tap(kOpenWater);
  ASSERT_TRUE(game.waitUntil([&] { return !isRopeBusy(game); }, 4));
  EXPECT_TRUE(isCelebrating());
  EXPECT_TRUE(game.the<C_CollectPlayer>().cub().isPlaying("happy2"));

  game.tap(kOpenWater);
  EXPECT_FALSE(isRopeBusy(game));
}

TEST(Collect, AVisitLeftInMidThrowLeavesNoOpenJaws) {
  Game game({.scene = "levelCollect"});
  game.tap(kOpenWater);
  game.wait(0.3);
  // Makes sure that the jaw has really turned, as otherwise the last check would pass without
  // proving anything.
  ASSERT_NE(game.object("leftJaw").localRotation(), kNoRotation);
  game.jumpTo(SceneType::levelCollect);
  EXPECT_EQ(game.object("leftJaw").localRotation(), kNoRotation);
}

}  // namespace
}  // namespace tests
