// A stop that the child has won stays won, however its scenes are left.

#include "engine/render/sprite.h"
#include "games/helping/seahorse/house.h"
#include "shell/celebration/ending_fx.h"
#include "shell/voyage/level_sea.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr double kLongestGame = 120;  // seconds of play to a win

bool isCelebrating() { return C_GameScenes::f_GetEndingFX().f_GetState(); }

/// Whether the hub has taken the stop as done: it shows the stop's icon and sails on to the next.
bool isStopDone(Game& game) {
  const Object* icon = game.find("slot_0");
  return icon && icon->find<Sprite>()->picture && C_GameScenes::f_GetLevelSea().f_GetCurentGameNumber() == 1;
}

Vec2 backButton(Game& game) { return game.object("buttonBack").position(); }

TEST(WonStop, BackFromAnyScenePastTheWinCountsTheStopDoneAndBeforeItDoesNot) {
  struct Case {
    const char* scene;
    const char* until;
    std::function<bool(Game&)> isReached;
    bool isWon;
  };
  const Case cases[]{
      {"levelDrown", "a few rescues", [](Game& game) { return game.time() > 3; }, false},
      {"levelDrown", "the celebration", [](Game&) { return isCelebrating(); }, true},
      {"levelSeahorse", "the house is built",
       [](Game& game) { return game.scene() == "levelSeahorse" && game.the<C_SeahorseHouse>().f_CheckState(); }, true},
      {"levelCollect", "the foxes' thanks", [](Game& game) { return game.scene() == "talkCollect"; }, true},
      {"levelFishing", "the panda's thanks", [](Game& game) { return game.scene() == "talkFishing"; }, true},
      {"levelOctopus", "the octopus's thanks", [](Game& game) { return game.scene() == "talkOctopusEnd"; }, true},
      {"talkCollect", "the foxes' plea", [](Game& game) { return game.time() > 1; }, false},
      {"talkSeahorseEnd", "the seahorse's thanks", [](Game& game) { return game.time() > 1; }, true}};
  for (const auto& [scene, until, isReached, isWon] : cases) {
    SCOPED_TRACE(testing::Message() << scene << " until " << until);
    Game game({.seed = 3, .scene = scene});
    ASSERT_TRUE(game.playUntil([&] { return isReached(game); }, kLongestGame));
    game.wait(0.2);  // the scene's first frames, or the start of the wait that shows off the house
    game.goBack();
    ASSERT_EQ(game.scene(), "levelSea");
    game.wait(2);  // the icon pops in
    EXPECT_EQ(isStopDone(game), isWon);
  }
}

TEST(WonStop, AGameIsWonFromItsLastGoalNotFromItsCelebration) {
  constexpr double kBeforeTheFanfare = 0.6;  // seconds
  // The last rescue, the sky cleared, the pirates gone, the friend home: each is a pause before the celebration.
  for (const char* scene : {"levelDrown", "levelStorm", "levelTornado", "levelPirates", "levelVillage"}) {
    SCOPED_TRACE(scene);
    const double celebrated = [&] {
      Game game({.seed = 1, .scene = scene});
      EXPECT_TRUE(game.playUntil(isCelebrating, kLongestGame));
      return game.time();
    }();
    Game game({.seed = 1, .scene = scene});
    ASSERT_TRUE(game.playUntil([&] { return game.time() >= celebrated - kBeforeTheFanfare; }, kLongestGame));
    ASSERT_FALSE(isCelebrating());
    game.goBack();
    ASSERT_EQ(game.scene(), "levelSea");
    game.wait(2);  // the icon pops in
    EXPECT_TRUE(isStopDone(game));
  }
}

/// The time of the celebration's own request, and the Drown game at that moment.
double whenDrownAsksForTheHub(Game& game) {
  EXPECT_TRUE(game.playUntil(isCelebrating, kLongestGame));
  EXPECT_TRUE(game.waitUntil([&] { return game.isLocked(); }, 13));
  return game.time();
}

TEST(WonStop, BackAroundTheRequestOfAWonGameLeavesItsFadeAlone) {
  const double asked = [] {
    Game game({.seed = 3, .scene = "levelDrown"});
    return whenDrownAsksForTheHub(game);
  }();
  constexpr double kChange = 1.55;  // seconds from the request to the switch
  // Pressed just before the request, Back is taken and squeezes; after it, the lock turns it away.
  for (const double offset : {-0.05, 0.2}) {
    SCOPED_TRACE(testing::Message() << "Back " << offset << " s from the request");
    Game game({.seed = 3, .scene = "levelDrown"});
    ASSERT_TRUE(game.playUntil(isCelebrating, kLongestGame));
    ASSERT_TRUE(game.waitUntil([&] { return game.time() >= asked + offset - 0.001; }, 13));
    const int buttonSounds = game.timesHeard("UI/Button");
    game.tap(backButton(game));
    EXPECT_EQ(game.timesHeard("UI/Button") - buttonSounds, offset < 0 ? 1 : 0);

    float cover = 0;
    bool isEverLighter = false;
    while (game.scene() == "levelDrown" && game.time() < asked + 3) {
      game.step();
      const Object* fader = game.find("fader");
      const float now = fader ? fader->find<Renderer>()->color.a : 0;
      isEverLighter = isEverLighter || now < cover;
      cover = std::max(cover, now);
    }
    EXPECT_FALSE(isEverLighter) << "the fade began again";
    EXPECT_NEAR(game.time(), asked + kChange, 0.04);
    ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, 2));
    game.wait(2);
    EXPECT_TRUE(isStopDone(game));
  }
}

TEST(WonStop, APressGoesToWhatIsDrawnInFrontAlone) {
  Game game({.seed = 3, .scene = "levelDrown"});
  ASSERT_TRUE(game.playUntil(isCelebrating, kLongestGame));
  game.release();

  // Something in front of Back, as a dialog of the system would be, takes the press.
  Object& card = game.world().top().addChild("card", backButton(game));
  card.add<Sprite>(nullptr, Layer::System);
  card.add<Collider>(Circle{0.3f});
  game.tap(backButton(game));
  EXPECT_EQ(game.timesHeard("UI/Button"), 0);
  EXPECT_FALSE(game.isLocked());
  card.destroy();

  // A balloon rising behind Back does not pop when Back is pressed. The press squeezes Back at once, and those that
  // look later see it smaller, so the finger is kept clear of its rim.
  const float inside = 0.8f * game.object("buttonBack").find<Collider>()->shape().radius;
  std::optional<Vec2> overlap;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        for (const Collider* balloon : game.tagged("balloon")) {
          const Vec2 centre = balloon->object().position();
          const Vec2 towardBack = normalize(backButton(game) - centre);
          const Vec2 point = centre + 0.15f * towardBack;  // inside the balloon, whose radius is 0.2
          if (distance2D(point, backButton(game)) < inside && balloon->shape().overlaps({.centre = point})) {
            overlap = point;
            return true;
          }
        }
        return false;
      },
      12));
  const int pops = game.timesHeard("BalloonBlowUp");
  game.tap(*overlap);
  EXPECT_EQ(game.timesHeard("UI/Button"), 1);
  EXPECT_EQ(game.timesHeard("BalloonBlowUp"), pops);
  ASSERT_TRUE(game.waitForScene("levelSea", 3));
  game.wait(3);
  EXPECT_TRUE(isStopDone(game));
}

}  // namespace
}  // namespace tests
