/*
 * Plays the panda's plea before the fishing game, and its thanks and the departure after it.
 */
#include "story/fishing/talk_fishing.h"

#include "shell/audio/sounds.h"
#include "shell/common/scene_type.h"

namespace game {
namespace {

constexpr Line kPlea{Voice::TalkPanda, "cry3", 3};
constexpr Line kPromise{Voice::BearTalkPanda};
constexpr Line kThanks{Voice::ThanksPanda, "thanks"};
constexpr float kPauseAfterThanks = 1;  // seconds

}  // namespace

void C_TalkFishingPlayer::f_SetPlayer(const SceneArgs& args) {
  // Step 0 takes the first picture and step 1 the second; at() throws beyond that. The base call
  // comes afterwards because it starts the scenario.
  mh_objBucketSprRend.picture = mm_bucketSpr.at(static_cast<size_t>(args._levelStep));
  Script::f_SetPlayer(args);
}

Routine C_TalkFishingPlayer::playScenarioStart() { return askForHelp(kPlea, kPromise, SceneType::levelFishing); }

Routine C_TalkFishingPlayer::playScenarioEnd() {
  // Replaces the "cry1" loop that the reset left running.
  animal().loop("idle");
  co_await seconds(kPause);
  co_await mc_Animal.recite(kThanks);
  animal().playOnce("idle");
  co_await seconds(kPauseAfterThanks);
  co_await sailAway("bye");
}

}  // namespace game
