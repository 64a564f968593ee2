/*
 * Records the pairs of animations that the cub and the octopus play in their two talks and
 * compares them with the expected order, along with the length of each scene and its lines.
 */
#include "support/game.h"

namespace tests {
namespace {

/// What the cub and the octopus do, as "cub/octopus", each time that it changes until the scene does.
std::vector<std::string> watch(Game& game) {
  const std::string_view scene = game.scene();
  const Skeleton& cub = *game.object("cub").find<Skeleton>();
  const Skeleton& octopus = *game.object("octopus").find<Skeleton>();
  std::vector<std::string> seen;
  // The 40 s limit ends the loop should the scene never change.
  for (; game.scene() == scene && game.time() < 40; game.step()) {
    const std::string now = cub.currentAnimation()->name + '/' + octopus.currentAnimation()->name;
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  return seen;
}

TEST(TalkOctopus, TheOctopusCriesThroughoutAndTheCubAnswersIt) {
  Game game({.scene = "talkOctopus"});
  EXPECT_THAT(watch(game), testing::ElementsAre("idle/cry", "idle/cry_talk", "talk/cry", "idle/cry"));
  // Comes to 17.75 s, the final 1.55 s being the change of scene.
  EXPECT_NEAR(game.time(), 2 + 5 + 2 * 3.6 + 2 + 1.55, 0.2);
  EXPECT_EQ(game.timesHeard("Octopus/TalkOctopus"), 1);
  EXPECT_EQ(game.timesHeard("Bear/TalkOctopus"), 1);
}

TEST(TalkOctopusEnd, TheCubSwimsExceptToSayGoodbyeAndTheOctopusCelebrates) {
  Game game({.scene = "talkOctopusEnd"});
  EXPECT_THAT(watch(game), testing::ElementsAre("swim/idle", "swim/thanks", "bye/idle", "swim/happy"));
  // The sum is 20.75 s, well inside the limit of watch.
  EXPECT_NEAR(game.time(), 2 + 3.2 + 2 + 12 + 1.55, 0.2);
  EXPECT_EQ(game.timesHeard("ThanksOctopus"), 1);
}

}  // namespace

}  // namespace tests
