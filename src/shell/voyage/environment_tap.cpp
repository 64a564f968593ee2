#include "shell/voyage/environment_tap.h"

#include "shell/audio/audio.h"

namespace game {

void C_EnvironmentTap::update() {
  if (!m_isReached && f_CheckIfAppeared()) f_CheckTap();
  if (pointer().pressed) f_Tap();
}

void C_EnvironmentTap::onDisable() {
  mh_skelAnimation.restart();  // or a trick that was cut short would end frozen in its last pose
  m_isPlaying = m_isReached = false;
}

bool C_EnvironmentTap::f_CheckIfAppeared() {
  constexpr float kMiddle = 0.8f;  // units to each side
  m_isReached = !m_isPlaying && std::abs(object().position().x) <= kMiddle;
  return m_isReached;
}

void C_EnvironmentTap::f_Tap() {
  if (std::ranges::count(hitsAt(pointer().position), &mh_collider) > 0) f_CheckTap();
}

bool C_EnvironmentTap::f_CheckTap() {
  if (std::exchange(m_isPlaying, true)) return false;
  C_Audio::f_PlayFX(static_cast<Fx>(me_environment));
  start("tap", tap());
  return true;
}

Routine C_EnvironmentTap::tap() {
  co_await mh_skelAnimation.play("tap");
  mh_skelAnimation.loop("idle");
  m_isPlaying = false;
}

}  // namespace game
