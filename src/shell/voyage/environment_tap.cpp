/*
 * Plays a creature's sound and animation, either on a tap or when it drifts near the middle of the
 * screen. Both ways go through `f_CheckTap`, where `m_isPlaying` lets one trick run at a time.
 */
#include "shell/voyage/environment_tap.h"

#include "shell/audio/audio.h"

namespace game {

namespace {

constexpr bool keepsTheNumbersOfItsSounds() {
  using enum C_Enums::Environment;
  for (size_t sight = indexOf(Bottle); sight <= indexOf(Whale); ++sight) {
    if (indexOf(soundOf(static_cast<C_Enums::Environment>(sight))) != sight) return false;
  }
  return true;
}
static_assert(keepsTheNumbersOfItsSounds());

}  // namespace

void C_EnvironmentTap::update() {
  // Once `m_isReached` is set it holds until the object is disabled, so a creature that stays in
  // the middle does not repeat itself.
  if (!m_isReached && f_CheckIfAppeared()) f_CheckTap();
  if (pointer().pressed) f_Tap();
}

void C_EnvironmentTap::onDisable() {
  mh_skelAnimation.restart();  // or a trick that was cut short would end frozen in its last pose
  // A trick that is cut short never gets to clear `m_isPlaying`, and the creature would refuse
  // later taps.
  m_isPlaying = m_isReached = false;
}

bool C_EnvironmentTap::f_CheckIfAppeared() {
  constexpr float kMiddle = 0.8f;  // units to each side
  m_isReached = !m_isPlaying && std::abs(object().position().x) <= kMiddle;
  return m_isReached;
}

void C_EnvironmentTap::f_Tap() {
  if (mh_collider.overlaps(pointer().position)) f_CheckTap();
}

bool C_EnvironmentTap::f_CheckTap() {
  if (std::exchange(m_isPlaying, true)) return false;
  C_Audio::f_PlayFX(soundOf(me_environment));
  start("tap", tap());
  return true;
}

Routine C_EnvironmentTap::tap() {
  co_await mh_skelAnimation.play("tap");
  mh_skelAnimation.loop("idle");
  m_isPlaying = false;
}

}  // namespace game
