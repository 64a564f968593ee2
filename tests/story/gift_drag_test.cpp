/*
 * Runs one drag test over the scenes that have a gift box: a miss sends the box home, and a drop
 * on the goal delivers it. The second drag copies the path that the hint hand shows, so it proves
 * both that the hint is right and that a miss leaves the box usable.
 */
#include "gift_support.h"

namespace tests {
namespace {

struct GiftScene {
  const char* scene;
  const char* home;  // the objects between which the box travels
  const char* goal;
  int thuds;  // heard in one hop
};

// GoogleTest finds this by its name and uses it to print the parameter, which also becomes the
// test's name suffix.
void PrintTo(const GiftScene& gift, std::ostream* out) { *out << gift.scene; }

using GiftDrag = testing::TestWithParam<GiftScene>;

TEST_P(GiftDrag, AMissGoesHomeAndTheHintReturnsToShowADropThatWorks) {
  const auto& [scene, home, goal, thuds] = GetParam();
  Game game({.scene = scene, .ship = 4});
  Object& box = game.object("box");
  // Kept from before the press, to check that the box returns to its place in the drawing order.
  const Sorting atRest = box.find<Sprite>()->sorting;
  ASSERT_TRUE(waitForHand(game, 16));

  game.press(middleOf(game, "box"));
  game.move(kOpenSky);
  game.wait(0.4);
  EXPECT_THAT(Vec2(box.position()), IsNear(kOpenSky, 0.005f));  // the hull that carries it rocks on
  EXPECT_FALSE(game.the<HintHand>().isInSight());

  game.release();
  game.tap(middleOf(game, "box"));  // it cannot be caught in mid-hop
  game.wait(1.1);
  EXPECT_THAT(box.position(), IsNear(game.object(home).position(), 0.001f));
  EXPECT_EQ(box.find<Sprite>()->sorting, atRest);
  EXPECT_EQ(game.timesHeard("BoxPutDown"), thuds);

  ASSERT_TRUE(waitForHand(game, 7));
  const Vec2 from = game.object("hand").position();
  ASSERT_TRUE(game.waitUntil([&] { return !game.the<HintHand>().isInSight(); }, 6));
  // The hand is out of sight now but still stands where its gesture ended, which is the drop
  // point.
  game.drag(from, game.object("hand").position());
  game.wait(1.1);
  EXPECT_TRUE(game.the<DragHolder>().f_GetDeliveryState());
  EXPECT_THAT(box.position(), IsNear(game.object(goal).position(), 0.001f));
}

INSTANTIATE_TEST_SUITE_P(Scene, GiftDrag,
                         testing::Values(GiftScene{"talkStart", "boxPoint", "boxSpot", 1},
                                         GiftScene{"talkEndBox0", "boxSpot", "boxPoint", 1},
                                         GiftScene{"talkEndBox1", "boxSpot", "boxPoint", 1},
                                         GiftScene{"talkEnd", "boxSpot", "boxPoint", 0}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
