#include "games/helping/jaws.h"

namespace game {
namespace {

constexpr float kRate = 8;

}  // namespace

void Jaws::f_OpenHook() {
  stopAll();
  start("openHook", openHook());
}

void Jaws::f_CloseHook() {
  stopAll();
  start("closeHook", closeHook());
}

void Jaws::f_ResetHook() {
  stopAll();
  showOpening(0);
}

Routine Jaws::openHook() { return swingTo(1); }

Routine Jaws::closeHook() { return swingTo(0); }

// From the opening they show, as a movement may cut short the one before it.
Routine Jaws::swingTo(float opening) {
  const float from = m_opening;
  co_await animate(kRate, [this, from, opening](float step) { showOpening(lerp(from, opening, step)); });
}

void Jaws::showOpening(float opening) {
  m_opening = opening;
  mh_objLeftHook.setLocalRotation(turnZ(-m_hookMaxAngle * opening));
  mh_objRightHook.setLocalRotation(turnZ(m_hookMaxAngle * opening));
}

}  // namespace game
