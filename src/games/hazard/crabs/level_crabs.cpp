/*
 * Resets and starts the crab scene by passing each call on to its parts, with the spawn count, the
 * ship and box types and the capture goal handed over at the start.
 */
#include "games/hazard/crabs/level_crabs.h"

namespace game {

void C_LevelCrabs::f_ResetLevel() {
  mc_CrabsPool.f_ResetPool();
  mc_CrabsReefLanes.f_ResetLevel();
  mc_CrabsBubblesPool.f_ResetLevel();
  mc_CrabsPlayer.f_ResetPlayer();
  mc_CrabsCannon.f_ResetCannon();
  mc_CrabsShipsPool.f_ResetShip();
  mc_CrabsProgressBar.f_ResetProgress();
}

void C_LevelCrabs::f_StartLevel(const SceneArgs& args) {
  mc_CrabsReefLanes.f_StartLevel(mc_CrabsPool.f_GetMaxSpawn());  // before the pool, which draws on the queue
  mc_CrabsPool.f_StartLevel(args._shipType);
  mc_CrabsBubblesPool.f_StartLevel();
  mc_CrabsPlayer.f_SetPlayer(args._boxType);
  mc_CrabsShipsPool.f_SetShip(args._shipType);
  mc_CrabsProgressBar.f_StartLevel(mc_CrabsPool.f_GetMaxPerLevel());
}

}  // namespace game
