/*
 * Plays thunder and a strike on all the lightning skeletons every m_timer seconds, the first after
 * one full wait.
 */
#include "games/hazard/storm/lightning.h"

#include "shell/audio/audio.h"

namespace game {

Routine C_StormLightning::startTimer() {
  while (true) {
    co_await countDown(m_timer);
    f_Hit();
  }
}

void C_StormLightning::f_Hit() {
  C_Audio::f_PlayFX(Fx::Thunder);
  for (Skeleton* lightning : mmh_objLightnings) {
    lightning->playOnce("lightning");
    if (lightning->rig().findAnimation("idle")) lightning->queueLoop("idle");
  }
}

void C_StormLightning::f_StopLightning() {
  constexpr float kFadeTime = 0.2f;  // seconds
  // Left running, the timer would strike again after the skeletons have been emptied.
  stop("startTimer");
  for (Skeleton* lightning : mmh_objLightnings) lightning->queueEmpty(kFadeTime);
}

}  // namespace game
