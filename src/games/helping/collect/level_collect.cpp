/*
 * Resets and starts the parts of the collecting game; the bar's reset must precede the pool's
 * filling, which puts uncollected pictures into the emptied bubbles.
 */
#include "games/helping/collect/level_collect.h"

namespace game {

void C_LevelCollect::f_ResetLevel() {
  mc_CollectItemsBar.f_ResetLevel();
  mc_CollectItemsPool.f_ResetLevel();
  mc_CollectHook.f_ResetLevel();
  mc_CollectPlayer.f_ResetPlayer();
  mc_CollectShipsPool.f_ResetShip();
}

void C_LevelCollect::f_StartLevel(const SceneArgs& args) {
  mc_CollectItemsPool.f_StartLevel();
  mc_CollectPlayer.f_SetPlayer(args._boxType);
  mc_CollectShipsPool.f_SetShip(args._shipType);
}

}  // namespace game
