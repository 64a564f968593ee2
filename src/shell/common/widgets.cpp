/*
 * Small display behaviours that work apart from one another: a box picture, a pulsing scale and an
 * object set against the screen's edge.
 */
#include "shell/common/widgets.h"

namespace game {

void C_Box::f_ResetBox() {
  mh_objThisSprRend.picture = nullptr;
  mh_objThisSprRend.sorting = Layer::Box;
}

void C_TalkCloudScale::onEnable() {
  if (m_isMoveless) f_StartPulsingScale();
}

Routine C_TalkCloudScale::startPulsingScale() {
  constexpr float kSmallest = 0.95f;
  while (true) {
    // The rate is the inverse of the pulse time, so 2 seconds give 0.5; m_time must not be 0.
    co_await animate(1 / m_time,
                     [this](float step) { object().setLocalScale(flatScale(lerp(1, kSmallest, m_animCurve(step)))); });
  }
}

void C_BorderAuto::onAwake() {
  if (me_position < Anchor::MiddleLeft || me_position > Anchor::MiddleRight) return;
  // The middle anchors are 3, 4 and 5, so side is -1, 0 or 1, and MiddleLeft puts x at minus the
  // half width.
  const int side = static_cast<int>(me_position) - static_cast<int>(Anchor::MiddleCenter);
  object().setPosition2D({static_cast<float>(side) * screen().halfWidth(), object().position().y});
}

}  // namespace game
