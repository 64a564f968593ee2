/*
 * Turns a vertical drag of the knob into a speed from 0 to 1. A press on the knob begins the drag,
 * held frames move the knob and read the speed back from its height, and the release ends it.
 * f_SetSpeed with an argument goes the other way, from speed to height.
 */
#include "shell/common/speedo.h"

#include "shell/audio/audio.h"

namespace game {

void C_Speedo::f_ResetLevel() {
  m_isActive = m_isChanging = false;
  f_ResetSpeed(false);
}

void C_Speedo::f_Startlevel() {
  // The reset also switches the lever off, so it has to come before m_isActive is set.
  f_ResetLevel();
  m_isActive = true;
}

void C_Speedo::f_SetSpeed(float _speed) {
  m_speed = _speed;
  placeKnob(lerp(m_minSpeedValue, m_maxSpeedValue, _speed));
}

void C_Speedo::placeKnob(float y) {
  const Vec3 knob = mh_objSwitcher.localPosition();
  // std::clamp needs a minimum that is not above the maximum.
  mh_objSwitcher.setLocalPosition({knob.x, std::clamp(y, m_minSpeedValue, m_maxSpeedValue), knob.z});
}

void C_Speedo::update() {
  if (!m_isActive) return;
  if (pointer().pressed) {
    f_CheckSwitcher(pointer().position);
  } else if (pointer().held && m_isChanging) {
    f_ChangeSpeed(pointer().position);
  } else if (pointer().released && std::exchange(m_isChanging, false)) {
    C_Audio::f_PlayFX(Fx::SelectShip);
  }
}

void C_Speedo::f_CheckSwitcher(Vec2 _mousePosition) {
  if (hitsAt(_mousePosition).tagged("switcher")) m_isChanging = true;
}

void C_Speedo::f_ChangeSpeed(Vec2 _mousePosition) {
  // Subtracting the lever's height gives the knob's local y. The knob moves first, because
  // f_SetSpeed reads the speed from its clamped place.
  placeKnob(_mousePosition.y - object().position().y);
  f_SetSpeed();
}

}  // namespace game
