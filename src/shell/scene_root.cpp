/*
 * Gives each scene the same life: load with a full reset, play, and celebrate before moving on.
 */
#include "shell/scene_root.h"

#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "shell/common/scroll_bg.h"
#include "shell/game_scenes.h"
#include "shell/scene_table.h"

namespace game {

void SceneRoot::f_Init() { mmc_ScrollBg = object().findAll<Scroller>(); }

void SceneRoot::f_LoadLevel(const SceneArgs& args) {
  for (Skeleton* skeleton : object().findAll<Skeleton>()) skeleton->restart();
  object().setActive(true);
  // Both resets come before both starts, so a scene starts with its strips already running.
  for (Scroller* strip : mmc_ScrollBg) strip->f_ResetLevel();
  f_ResetLevel();
  for (Scroller* strip : mmc_ScrollBg) strip->f_StartLevel();
  f_StartLevel(args);
}

Routine SceneRoot::endLevel() {
  constexpr float kCelebrationTime = 12;  // seconds
  cheer();
  C_GameScenes::f_GetEndingFX().f_ActivateEnd();
  co_await seconds(kCelebrationTime);
  // Back during the celebration wins: its change makes this one be dropped, or the scene is off
  // before the wait ends. A scene that leads nowhere must not be ended this way, as value() throws
  // on an empty optional.
  C_GameScenes::f_ChangeScene(me_sceneType, factsOf(me_sceneType).leadsTo.value(), kReturning, kCompleted);
}

}  // namespace game
