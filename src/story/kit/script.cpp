/*
 * Carries what the dialogues share: resetting the speakers, dressing the box before the scenario
 * starts, and two routines that chain spoken turns and then leave the scene or end the level.
 */
#include "story/kit/script.h"

#include "shell/audio/sounds.h"
#include "shell/game_scenes.h"

namespace game {

void Script::f_ResetPlayer() {
  if (mc_Box) mc_Box->f_ResetBox();
  mc_Bear.f_ResetBear();
  mc_Animal.f_Reset();
}

void Script::f_SetPlayer(const SceneArgs& args) {
  if (mc_Box) mc_Box->f_SetBoxType(args._boxType);
  f_PlayScenario(args._levelStep);
}

void Script::breakOff() {
  // The dialogue stops first, so it cannot open a cloud again after both are told to close.
  stopAll();
  mc_Bear.f_HideTalkCloud();
  mc_Animal.f_HideTalkCloud();
}

Routine Script::askForHelp(Line plea, Line promise, SceneType game) {
  co_await seconds(kPause);
  co_await mc_Animal.tell(plea);
  co_await mc_Bear.tell(promise);
  co_await seconds(kPause);
  C_GameScenes::f_ChangeScene(root().f_GetSceneType(), game, kFirstTime, kCompleted);
}

Routine Script::thankAndCelebrate(Line thanks) {
  co_await seconds(kPause);
  co_await mc_Animal.recite(thanks);
  // Needed because recite holds the last pose.
  mc_Animal.rest();
  co_await mc_Bear.recite({Voice::Bye_All, "bye"});
  mc_Bear.rest();
  root().f_EndLevel();
}

}  // namespace game
