// The stops whose story scene plays once before the game and once after it.

#include "shell/common/scene_type.h"
#include "story/collect/talk_collect.h"
#include "story/fishing/talk_fishing.h"
#include "support/game.h"

namespace tests {
namespace {

// One stop's scenes, sound names and timing; looksHelped tells the first half of the story from
// the second.
struct Stop {
  std::string story;
  std::string level;
  std::string plea;
  std::string thanks;
  double untilFarewell;  // seconds into the second half
  std::function<bool(Game&)> looksHelped;
};

bool isBeachClean(Game& game) { return !game.find("litter"); }

// The bucket is full when its renderer shows entry 1 of the script's bucket pictures.
bool isBucketFull(Game& game) {
  const auto& script = game.the<C_TalkFishingPlayer>().sceneData();
  return script.mh_objBucketSprRend.picture == script.mm_bucketSpr[1];
}

using FramedStop = testing::TestWithParam<Stop>;

TEST_P(FramedStop, AsksForHelpThenThanksAndSailsBackToTheHub) {
  const Stop& stop = GetParam();
  Game game({.scene = stop.story});
  EXPECT_FALSE(stop.looksHelped(game));
  ASSERT_TRUE(game.waitForScene(stop.level, 20));
  // Adds up to 15.75 s; the last 1.55 s are the change of scene, from its request to the switch.
  EXPECT_NEAR(game.time(), 2 + 3 * 2.2 + 3.6 + 2 + 1.55, 0.2);

  // Plays the level through, after which the story's scene must be the single root again.
  ASSERT_TRUE(game.play(120));
  ASSERT_THAT(game.roots(), testing::ElementsAre(stop.story));
  EXPECT_TRUE(stop.looksHelped(game));
  const double entered = game.time();
  ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("Bye_All") == 1; }, 10));
  EXPECT_NEAR(game.time() - entered, stop.untilFarewell, 0.15);
  ASSERT_TRUE(game.waitForScene("levelSea", 6));
  // For the foxes the farewell is due at 5.2 s, so the hub follows at about 9.75 s.
  EXPECT_NEAR(game.time() - entered, stop.untilFarewell + 1 + 2 + 1.55, 0.2);
  EXPECT_EQ(game.timesHeard(stop.plea), 1);
  EXPECT_EQ(game.timesHeard(stop.thanks), 1);

  // Entering the story afresh must show the plea again, not the state left by the won game.
  game.jumpTo(stop.story == "talkCollect" ? SceneType::talkCollect : SceneType::talkFishing);
  EXPECT_FALSE(stop.looksHelped(game));
}

INSTANTIATE_TEST_SUITE_P(
    Story, FramedStop,
    testing::Values(Stop{"talkCollect", "levelCollect", "Foxes/TalkFoxes", "ThanksFoxes", 2 + 2 * 1.6, isBeachClean},
                    Stop{"talkFishing", "levelFishing", "Panda/TalkPanda", "ThanksPanda", 2 + 3.2 + 1, isBucketFull}),
    [](const auto& stop) { return stop.param.story; });

}  // namespace
}  // namespace tests
