#pragma once

#include "shell/common/game.h"

namespace game {

struct SpeedoData {
  Object& mh_objSwitcher;  // the knob: a child of the lever, tagged "switcher"
  float m_minSpeedValue;   // the knob's local y at speed 0
  float m_maxSpeedValue;
};

/// The speed lever that the child drags up and down.
class C_Speedo : public Behaviour<SpeedoData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_Startlevel();
  /// To the bottom, or else to the middle.
  void f_ResetSpeed(bool _zero) { f_SetSpeed(_zero ? 0 : 0.5f); }

  /// 0 to 1.
  float f_GetSpeed() const { return m_speed; }
  void f_SetSpeed(float _speed);
  /// From where the knob is.
  void f_SetSpeed() { m_speed = inverseLerp(m_minSpeedValue, m_maxSpeedValue, mh_objSwitcher.localPosition().y); }

  void f_CheckSwitcher(Vec2 _mousePosition);
  void f_ChangeSpeed(Vec2 _mousePosition);

 private:
  void update() override;
  void placeKnob(float y);
  /// The release of a drag that was under way is never seen.
  void onDisable() override { m_isChanging = false; }

  bool m_isActive = false;
  bool m_isChanging = false;
  float m_speed = 0;
};

}  // namespace game
