/*
 * Runs the screen's fade as a step between 0 and 1 that is also the alpha. The object is active
 * only while a fade runs, and update calls one callback at each end.
 */
#include "shell/fader.h"

#include "shell/common/launch_wide.h"

namespace game {

void C_Fader::f_Init() { LaunchWide<C_Fader>::set(*this); }

void C_Fader::f_Start(std::function<void()> _onCovered, std::function<void()> _onClear) {
  C_Fader& fader = LaunchWide<C_Fader>::get();
  fader.m_methodCallback = std::move(_onCovered);
  fader.m_onClear = std::move(_onClear);
  if (!fader.object().isActive()) fader.m_step = 0;
  fader.m_isOn = true;
  fader.object().setActive(true);
}

void C_Fader::update() {
  // Clamping makes the ends exactly 0 and 1, which the comparisons below depend on.
  m_step = clamp01(m_step + (m_isOn ? frameTime() : -frameTime()));
  m_spRen.color.a = m_step;
  if (m_isOn && m_step == 1) {
    m_methodCallback();
    m_isOn = false;
  } else if (!m_isOn && m_step == 0) {
    // Going off before the callback lets a callback that starts a new fade switch the object on
    // again and keep it on.
    object().setActive(false);
    if (m_onClear) std::exchange(m_onClear, {})();
  }
}

}  // namespace game
