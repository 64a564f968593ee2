/*
 * Resets the cub and the gift box, and lets a tap start a greeting. `m_isBearIdle` is the gate: it
 * closes while the cub greets, and a reset opens it.
 */
#include "shell/common/player.h"

#include "shell/audio/audio.h"

namespace game {

void Player::f_ResetPlayer() {
  if (mc_Box) mc_Box->f_ResetBox();
  mc_Bear.f_ResetBear(restAnimation_);
}

void Player::f_SetPlayer(BoxType _boxNumber) {
  if (mc_Box) mc_Box->f_SetBoxType(_boxNumber);
}

void GreetingPlayer::f_ResetPlayer() {
  Player::f_ResetPlayer();
  m_isBearIdle = true;
}

void GreetingPlayer::update() {
  if (pointer().pressed) f_CheckCharacter(pointer().position);
}

void GreetingPlayer::f_CheckCharacter(Vec2 _point) {
  if (m_isBearIdle && hitsAt(_point).tagged("Player")) f_SetHappy();
}

void GreetingPlayer::f_InteruptHappy() {
  m_isBearIdle = false;
  // The stopped greeting never reaches the line that sets the cub idle, so the flag stays false.
  stopAll();
}

Routine GreetingPlayer::setHappy() {
  m_isBearIdle = false;
  C_Audio::f_PlayVCBear(Voice::Hello_0, false);
  co_await cub().play("tap");
  cub().loop("idle");
  m_isBearIdle = true;
}

}  // namespace game
