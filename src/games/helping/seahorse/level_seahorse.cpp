/*
 * Resets the scene's objects, and at the start picks one house type at random for both the
 * materials and the house, so that the pieces match.
 */
#include "games/helping/seahorse/level_seahorse.h"

#include "shell/audio/audio.h"
#include "shell/game_scenes.h"

namespace game {

void C_LevelSeahorse::f_ResetLevel() {
  // Frees every spot, as placing the materials marks them all as taken.
  mc_SeahorsePoints.f_ResetLevel();
  mc_SeahorseBathyscaphe.f_Reset();
  mc_SeahorseMaterialsPool.f_ResetMaterials();
  mc_SeahorseHelp.f_ResetHelp();
  mc_SeahorseHouse.f_ResetHouse();
}

void C_LevelSeahorse::f_StartLevel(const SceneArgs&) {
  const auto houseType = static_cast<HouseType>(random().index(kHouseTypeCount));
  C_GameScenes::f_SetSeahorseHouse(houseType);
  mc_SeahorseBathyscaphe.f_StartLevel();
  mc_SeahorseMaterialsPool.f_StartLevel(houseType);
  mc_SeahorseHouse.f_StartLevel(houseType);
  mc_SeahorseEngine.f_StartEngine();
  mc_SeahorseHelp.f_StartTimer();
  C_Audio::f_PlayPermanentLoop(Loop::Underwater);
}

}  // namespace game
