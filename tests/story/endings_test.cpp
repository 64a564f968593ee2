/*
 * Plays the ending scenes with simulated touches and checks pictures, animations and sounds. The
 * crystals and the fireworks come into play once the gift box is delivered, so both fixtures
 * deliver it in SetUp and their tests start from there. The celebration is read from the shared
 * ending effect of C_GameScenes, not from the scene under test.
 */
#include <set>

#include "gift_support.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "story/ending/crystals/talk_end_box0.h"
#include "story/ending/fireworks/talk_end_box1.h"
#include "story/ending/talk_end.h"

namespace tests {
namespace {

bool isCelebrating() { return C_GameScenes::f_GetEndingFX().f_GetState(); }

// The drag at 3.5 s comes too early to lift the box, which the missing pick-up sound shows.
// deliverBox then waits until the holder allows it, and the delivery closes both speech clouds.
TEST(Endings, TheBoxWaitsForThePortAndItsDeliveryCutsTheTalkShort) {
  struct Case {
    const char* scene;
    const char* grandparent;
    // Whether the cub's line still sounds 0.6 s after the delivery, which differs between the two
    // scenes.
    bool linePlaysOn;
  };
  for (const auto& [scene, grandparent, linePlaysOn] :
       {Case{"talkEndBox0", "grandmother", false}, Case{"talkEndBox1", "grandfather", true}}) {
    SCOPED_TRACE(scene);
    Game game({.scene = scene});
    game.wait(3.5);
    game.drag(middleOf(game, "box"), middleOf(game, "animal"));
    EXPECT_EQ(game.timesHeard("BoxPickUp"), 0);

    deliverBox(game, "animal");
    game.wait(0.6);
    EXPECT_EQ(game.isSounding("Bear/EndBox_"), linePlaysOn);
    EXPECT_FALSE(hasOpenCloud(game, "cub") || hasOpenCloud(game, grandparent));
    EXPECT_TRUE(isPlaying(game, "cub", "idle"));
    EXPECT_TRUE(game.find("openedBox") && !game.find("box"));

    ASSERT_TRUE(waitForHand(game, 6));
    EXPECT_THAT(game.object("hand").position(), IsNear(game.object("boxPoint").position() + Vec3(0, 0.15f, 0), 0.001f));
    // The box landed before the grandparent's turn, so that answer is dropped, not postponed.
    EXPECT_EQ(game.timesHeard("/Grand"), 0);
  }
}

TEST(Endings, TheGrandparentAnswersAfterTheCubsLineHasEnded) {
  for (const auto& [scene, answer] : {std::pair{"talkEndBox0", "GrandMom"}, std::pair{"talkEndBox1", "GrandDad"}}) {
    Game game({.scene = scene});
    ASSERT_TRUE(game.waitUntil([&] { return game.isSounding(answer); }, 8));
    EXPECT_EQ(game.timesHeard("Bear/EndBox_"), 1);
    EXPECT_FALSE(game.isSounding("Bear/EndBox_"));
  }
}

TEST(TalkEnd, ShowsOneRandomAnimalAndTakesTheBoxOnlyAfterItsThanks) {
  Game game({.scene = "talkEnd"});
  std::set<size_t> seen;
  // The animal is picked at random on entry, so it takes many visits to meet them all; the set
  // drops repeats and reaches kPassangerCount when none is missing.
  for (int visit = 0; visit < 40; ++visit) {
    game.jumpTo(SceneType::talkEnd);
    seen.insert(game.the<C_TalkEndAnimal>().f_GetAnimalNumber());
    ASSERT_EQ(std::ranges::count_if(game.object("animals").children(), &Object::isActive), 1);
  }
  EXPECT_EQ(seen.size(), kPassangerCount);

  auto& animal = game.the<C_TalkEndAnimal>();
  ASSERT_TRUE(game.waitUntil([&] { return animal.skeleton().isPlaying("thanks2"); }, 10));
  EXPECT_FALSE(animal.canBePickedUp());
  EXPECT_FALSE(game.play(30));
  EXPECT_TRUE(animal.f_GetDeliveryState());
  EXPECT_EQ(game.timesHeard("Audio/FX/") + game.timesHeard("Audio/VC/"), 0);
}

struct Crystals : testing::Test {
  void SetUp() override { deliverBox(game, "animal"); }

  Vec2 spot(size_t number) { return house.f_GetPointTransf(number).position(); }
  /// Lets a crystal go with its middle at `to`.
  void carry(Vec2 to) { game.drag(middleOf(game, "crystal"), to - C_TalkEndBox0_Crystal::kLift); }

  // Declared before house, whose initialiser looks it up in this game.
  Game game{{.scene = "talkEndBox0"}};
  C_TalkEndBox0_House& house = game.the<C_TalkEndBox0_House>();
};

TEST_F(Crystals, OneDroppedOffTheHouseOrOnAFilledSpotGoesBackAndTheHintReturns) {
  carry(spot(1));
  ASSERT_TRUE(house.f_GetPointState(1));
  // With spot 1 filled, the second carry there is a miss just like the drop in the sky. That makes
  // one fitting sound and two put-down sounds below.
  for (const Vec2 miss : {kOpenSky, spot(1)}) carry(miss);

  EXPECT_EQ(game.timesHeard("CrystalHouse"), 1);
  EXPECT_EQ(game.timesHeard("CrystalPutDown"), 2);
  EXPECT_THAT(game.tagged("crystalPoint"), testing::IsEmpty());
  ASSERT_EQ(game.tagged("crystal").size(), 4);
  game.wait(0.6);  // they glide back into their seats
  // A crystal's seat is its parent's origin, so a local position of zero means home.
  for (const Collider* crystal : game.tagged("crystal")) EXPECT_EQ(crystal->object().localPosition(), Vec3{0});
  EXPECT_TRUE(waitForHand(game, 6));
}

TEST_F(Crystals, EachBrightensTheHouseAndTheLastBeginsTheCelebration) {
  const Sprite& walls = *game.object("cottage").find<Sprite>();
  for (size_t number = 0; number < house.sceneData().mmc_TalkEndBox0_CrystalPoint.size(); ++number) {
    EXPECT_FALSE(isCelebrating());
    const float before = walls.color.g;
    carry(spot(number));
    game.wait(1);
    EXPECT_TRUE(house.f_GetPointState(number));
    EXPECT_GT(walls.color.g, before);
  }
  EXPECT_TRUE(isCelebrating());
  EXPECT_TRUE(isPlaying(game, "grandmother", "happy2"));
  EXPECT_FALSE(waitForHand(game, 10));

  const auto piecesOfRainbow = [&] {
    return std::ranges::count_if(game.object("rainbow").children(), &Object::isActive);
  };
  EXPECT_EQ(piecesOfRainbow(), std::ssize(game.object("rainbow").children()));
  game.jumpTo(SceneType::talkEndBox0);
  EXPECT_FALSE(game.find("light"));
  EXPECT_EQ(piecesOfRainbow(), 5);  // each band's wand, which shows nothing at rest
}

TEST_F(Crystals, ANewVisitHasNothingInTheHandAndGlowsAsBrightly) {
  carry(spot(0));
  const Sprite& glow = *game.object("crystalGlow").find<Sprite>();
  game.wait(2);
  // Proves that the glow dims with time; without that, the full glow at the end would show nothing
  // about the reset.
  ASSERT_LT(glow.color.a, 0.6f);
  game.press(middleOf(game, "crystal"));

  game.jumpTo(SceneType::talkEndBox0);
  // The finger was still down with a crystal when the scene was entered anew. Lifting it must not
  // put anything down.
  game.release();
  EXPECT_EQ(game.timesHeard("CrystalPutDown"), 0);
  deliverBox(game, "animal");
  carry(spot(0));
  EXPECT_GT(game.object("crystalGlow").find<Sprite>()->color.a, 0.99f);
}

struct Fireworks : testing::Test {
  void SetUp() override { deliverBox(game, "animal"); }

  void tapBox() { game.tap(middleOf(game, "box")); }

  Game game{{.scene = "talkEndBox1", .box = 1}};
  C_TalkEndBox1_BoxFireworkPool& pool = game.the<C_TalkEndBox1_BoxFireworkPool>();
  const int volleys = pool.sceneData().m_maxShoots;
};

TEST_F(Fireworks, WaitForOneTapOnTheBoxAndThenFinishByThemselves) {
  game.wait(20);
  EXPECT_GT(game.timesHeard("Misc/Tip"), 3);
  game.tap(kOpenSky);
  game.wait(10);
  EXPECT_EQ(pool.volleysFired(), 0);

  tapBox();
  const double tapped = game.time();
  ASSERT_TRUE(game.waitUntil(isCelebrating, 20));
  // The celebration is due m_time after the tap plus half a second for each volley but one: 4
  // volleys would add 1.5 s.
  EXPECT_NEAR(game.time() - tapped, pool.sceneData().m_time + 0.5 * (volleys - 1), 0.2);
  EXPECT_EQ(pool.volleysFired(), volleys);
  EXPECT_THAT(game.timesHeard("/Firework"), testing::AllOf(testing::Gt(volleys), testing::Lt(3 * volleys)));
  EXPECT_TRUE(game.waitForScene("mainMenu", 14));
}

TEST_F(Fireworks, AnEarlyTapIsKeptAndFastTapsFireTwiceASecond) {
  tapBox();
  game.wait(2.1);
  EXPECT_EQ(pool.volleysFired(), 1);
  for (const double end = game.time() + 2.2; game.time() < end;) tapBox();
  // One volley was out before the burst of taps. In 2.2 s, at one per half second, four more go,
  // however many taps there were.
  EXPECT_EQ(pool.volleysFired(), 5);
}

TEST_F(Fireworks, AVolleyLaunchesFewerWhenAllAreBusy) {
  // Marks the whole pool as busy by hand and then frees one, so a volley finds a single firework
  // to launch.
  for (C_TalkEndBox1_BoxFirework* firework : pool.sceneData().mmc_TalkEndBox1_BoxFirework) firework->f_SetState(true);
  game.the<C_TalkEndBox1_BoxFirework>().f_SetState(false);
  tapBox();
  ASSERT_TRUE(game.waitUntil(isCelebrating, 20));
  EXPECT_EQ(game.timesHeard("/Firework"), 2);  // the one that is free goes up again once it has faded
}

}  // namespace
}  // namespace tests
