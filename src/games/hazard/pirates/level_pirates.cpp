/*
 * Passes the scene's reset and start on to the parts of the pirate game, with the scene arguments
 * choosing the player and the ship. The help is only reset here, not started.
 */
#include "games/hazard/pirates/level_pirates.h"

namespace game {

void C_LevelPirates::f_ResetLevel() {
  mc_PiratesFruitsPool.f_ResetPool();
  mc_PiratesPirateShip.f_ResetShip();
  mc_PiratesProgressPirates.f_ResetProgress();
  mc_PiratesHelp.f_ResetHelp();
  mc_PiratesPlayer.f_ResetPlayer();
  mc_PiratesShipsPool.f_ResetShip();
}

void C_LevelPirates::f_StartLevel(const SceneArgs& args) {
  mc_PiratesFruitsPool.f_StartLevel();
  mc_PiratesPirateShip.f_StartLevel();
  mc_PiratesProgressPirates.f_StartLevel();
  mc_PiratesPlayer.f_SetPlayer(args._boxType);
  mc_PiratesShipsPool.f_SetShip(args._shipType);
}

}  // namespace game
