#include "games/helping/fishing/level_fishing.h"

namespace game {

void C_LevelFishing::f_ResetLevel() {
  mc_FishingFishesPool.f_ResetPool();
  mc_FishingProgressBar.f_ResetProgress();
  mc_FishingPlayer.f_ResetPlayer();
  mc_FishingNet.f_ResetNet();  // after the player, because it gives the cub his pose
  mc_FishingShipsPool.f_ResetShip();
}

void C_LevelFishing::f_StartLevel(const SceneArgs& args) {
  mc_FishingFishesPool.f_StartLevel();
  mc_FishingProgressBar.f_StartLevel(mc_FishingFishesPool.f_GetFishesNumber());
  mc_FishingPlayer.f_SetPlayer(args._boxType);
  mc_FishingShipsPool.f_SetShip(args._shipType);
}

}  // namespace game
