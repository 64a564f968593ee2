/*
 * Runs the dialogue beside a watcher that waits for the animal to be picked up and then cuts the
 * talk short. Dragging is allowed from the start, so this can happen during any line.
 */
#include "story/lost/talk_lost.h"

#include "shell/audio/sounds.h"

namespace game {

void C_TalkLostPlayer::f_ResetPlayer() {
  Script::f_ResetPlayer();
  mc_TalkLostAnimal.f_ResetPassanger();
}

void C_TalkLostPlayer::f_SetPlayer(const SceneArgs& args) {
  // Comes before the base call, which starts a scenario that needs speaker().
  mc_TalkLostAnimal.f_SetPassanger(args._passangerType);
  Script::f_SetPlayer(args);
}

void C_TalkLostPlayer::f_PlayScenario(int) {
  mc_TalkLostAnimal.f_SetTalkState(true);
  start("waitPassanger", waitPassanger());
  start("playScenario_0", playScenario_0());
}

// The cub's cloud stays open until the animal is picked up.
Routine C_TalkLostPlayer::playScenario_0() {
  co_await seconds(kPause);
  co_await mc_TalkLostAnimal.speaker().tell({Voice::TalkLost, "talk_sad", 3});
  co_await mc_Bear.ask({Voice::BearTalkLost});
}

Routine C_TalkLostPlayer::waitPassanger() {
  co_await until([this] { return mc_TalkLostAnimal.f_GetFollowingState(); });
  // Stopped before the clouds are closed, so that no later line can open one again.
  stop("playScenario_0");
  for (Speaker* speaker : std::initializer_list<Speaker*>{&mc_Bear, &mc_TalkLostAnimal.speaker()}) {
    speaker->f_HideTalkCloud();
    speaker->rest();
  }
}

}  // namespace game
