/*
 * Relays the level's start, reset and win to the passenger, the player and the ship; on a win the
 * player's own ending runs first, and only then does the passenger's animation loop "happy".
 */
#include "games/helping/village/level_village.h"

namespace game {

void C_VillagePlayer::f_ResetPlayer() {
  mc_Passanger.f_ResetPassanger();
  Player::f_ResetPlayer();
}

void C_VillagePlayer::f_SetPlayer(PassangerType passanger, BoxType box) {
  mc_Passanger.f_SetPassanger(passanger);
  Player::f_SetPlayer(box);
}

void C_VillagePlayer::f_EndLevel() {
  Player::f_EndLevel();
  mc_Passanger.f_GetSkelAnimation().loop("happy");
}

void C_LevelVillage::f_ResetLevel() {
  mc_VillagePlayer.f_ResetPlayer();
  mc_VillageShipsPool.f_ResetShip();
}

void C_LevelVillage::f_StartLevel(const SceneArgs& args) {
  mc_VillagePlayer.f_SetPlayer(args._passangerType, args._boxType);
  mc_VillageShipsPool.f_SetShip(args._shipType);
}

}  // namespace game
