/*
 * Passes reset and start on to the level's parts; cheer leads to f_EndLevel, which hides the help
 * hand and tells the animals before the base class's ending runs.
 */
#include "games/helping/drown/level_drown.h"

namespace game {

void C_DrownPlayer::f_EndLevel() {
  mc_DrownHelp.f_EndHelp();
  mc_DrownAnimalsPool.f_SetHappyAnimals();
  Player::f_EndLevel();
}

void C_LevelDrown::f_ResetLevel() {
  mc_DrownAnimalsPool.f_ResetLevel();
  mc_DrownPlayer.f_ResetPlayer();
  mc_DrownLifeBuoy.f_ResetLevel();
  mc_DrownShipPoints.f_ResetLevel();
  mc_DrownHelp.f_ResetHelp();
}

void C_LevelDrown::f_StartLevel(const SceneArgs&) {
  mc_DrownAnimalsPool.f_StartLevel();
  mc_DrownShipPoints.f_StartLevel();
  mc_DrownHelp.f_StartTimer();
}

}  // namespace game
