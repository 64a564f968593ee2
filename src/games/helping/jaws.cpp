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

Routine Jaws::openHook() {
  co_await animate(kRate, [this](float step) { showOpening(step); });
}

Routine Jaws::closeHook() {
  co_await animate(kRate, [this](float step) { showOpening(1 - step); });
}

void Jaws::showOpening(float opening) {
  mh_objLeftHook.setLocalRotation(turnZ(-m_hookMaxAngle * opening));
  mh_objRightHook.setLocalRotation(turnZ(m_hookMaxAngle * opening));
}

}  // namespace game
