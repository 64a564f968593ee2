/*
 * Resets and starts a story scene, skipping ships or a hint it lacks.
 */
#include "story/kit/talk_scene.h"

namespace game {

void TalkScene::f_ResetLevel() {
  mc_Player.f_ResetPlayer();
  if (mc_ShipsPool) mc_ShipsPool->f_ResetShip();
  if (mc_Help) mc_Help->f_ResetHelp();
}

void TalkScene::f_StartLevel(const SceneArgs& args) {
  // Precedes f_SetPlayer, which starts a scenario that may use the ship.
  if (mc_ShipsPool) mc_ShipsPool->f_SetShip(args._shipType);
  mc_Player.f_SetPlayer(args);
  if (mc_Help) mc_Help->f_StartTimer();
}

}  // namespace game
