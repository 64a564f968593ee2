/*
 * Plays the opening talk at the harbour with either box, left to itself, and once more cut short
 * by a delivery. The box's number selects its picture, the cloud pictures and the voice lines.
 */
#include "gift_support.h"

namespace tests {
namespace {

TEST(TalkStart, TheBoxChoosesTheLinesAndPicturesAndNoLineRunsIntoTheNext) {
  for (const int box : {0, 1}) {
    const std::string number = std::to_string(box);
    Game game({.scene = "talkStart", .box = box});
    const auto said = [&](const char* speaker) {
      return game.object(speaker).find<Speaker>()->sceneData().mh_objTalkCloudSprRend->picture;
    };
    // Gives the address, as pictures are compared by identity, not by content.
    const auto picture = [&](const std::string& name) { return &game.world().art().picture(name + number); };

    ASSERT_TRUE(game.waitUntil([&] { return game.isSounding("Bear/StartBox_" + number); }, 10));
    EXPECT_EQ(game.timesHeard("Mom/MomBox_" + number), 1);
    // The cub has just begun, so the mother must be silent by now.
    EXPECT_FALSE(game.isSounding("Mom/"));
    EXPECT_EQ(game.object("box").find<Sprite>()->picture, picture("ship/box"));
    EXPECT_EQ(said("mother"), picture("harbour/said/errand"));
    EXPECT_EQ(said("cub"), picture("harbour/said/answer"));

    game.wait(10);
    EXPECT_FALSE(hasOpenCloud(game, "mother"));
    EXPECT_TRUE(hasOpenCloud(game, "cub"));
  }
}

TEST(TalkStart, TheParcelAboardCutsTheTalkShortAndLeavesWithTheShip) {
  Game game({.scene = "talkStart"});
  game.wait(1);  // so that mother's cloud is still growing when the parcel lands
  deliverBox(game, "Player");
  const double aboard = game.time();
  ASSERT_EQ(game.timesHeard("Mom/MomBox_0"), 1);

  game.wait(0.6);
  EXPECT_FALSE(game.isSounding("Mom/MomBox"));
  EXPECT_FALSE(hasOpenCloud(game, "mother") || hasOpenCloud(game, "cub"));
  EXPECT_TRUE(isPlaying(game, "mother", "bye") && isPlaying(game, "cub", "bye"));

  // Tries to pull the parcel off again; it must stay at its spot while the ship sails.
  game.drag(middleOf(game, "box"), kOpenSky);
  game.wait(5);
  EXPECT_GT(game.object("ship_0").position().x, 0.5f);
  EXPECT_THAT(game.object("box").position(), IsNear(game.object("boxSpot").position(), 0.001f));
  EXPECT_EQ(game.timesHeard("Bear/Bye_Mom"), 1);
  EXPECT_EQ(game.timesHeard("Bear/StartBox"), 0);

  ASSERT_TRUE(game.waitForScene("levelSea", 2));
  // The sum is 6.55 s from the parcel's landing to the hub, the last 1.55 s for the change of
  // scene.
  EXPECT_NEAR(game.time() - aboard, 3 + 2 + 1.55, 0.1);
}

}  // namespace
}  // namespace tests
