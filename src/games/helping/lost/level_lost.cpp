/*
 * Runs the voyage scene by passing reset and start on to the lane, lever, player and ship pool.
 */
#include "games/helping/lost/level_lost.h"

namespace game {

void C_LostPlayer::f_ResetPlayer() {
  mc_LostPassanger.f_ResetPassanger();
  GreetingPlayer::f_ResetPlayer();
}

void C_LostPlayer::f_SetPlayer(PassangerType passanger, BoxType box) {
  mc_LostPassanger.f_SetPassanger(passanger);
  Player::f_SetPlayer(box);
}

void C_LostPlayer::f_SetHappy(Character character) {
  character == Character::bear ? GreetingPlayer::f_SetHappy() : start("setHappy", setPassangerHappy());
}

// Needs a seated animal, so it may run only between `f_SetPlayer` and `f_ResetPlayer`. The tap
// plays out before the idle loop takes over.
Routine C_LostPlayer::setPassangerHappy() {
  Skeleton& animal = mc_LostPassanger.f_GetSkelAnimation();
  co_await animal.play("tap");
  animal.loop("idle");
}

void C_LevelLost::f_ResetLevel() {
  mc_LostLane.f_ResetLevel();
  mc_Speedo.f_ResetLevel();
  mc_LostPlayer.f_ResetPlayer();
  mc_LostShipsPool.f_ResetShip();
}

// The lane comes last, because its first step already reads the lever and the ship.
void C_LevelLost::f_StartLevel(const SceneArgs& args) {
  mc_Speedo.f_Startlevel();
  // Seats the animal, and through it fills the houses for the village game.
  mc_LostPlayer.f_SetPlayer(args._passangerType, args._boxType);
  mc_LostShipsPool.f_SetShip(args._shipType);
  mc_LostLane.f_Move();
}

}  // namespace game
