#include "games/hazard/pirates/ship.h"

#include "games/hazard/fruit_fight/wobble.h"

namespace game {

void C_PiratesShip::f_StartTilting() {
  m_isAnimated = false;  // Back may have cut a wobble short
  Ship::f_StartTilting();
}

void C_PiratesShip::f_HitTilt() {
  if (!m_isAnimated) start("hitTilt", hitTilt());
}

Routine C_PiratesShip::hitTilt() {
  constexpr float kHeel = 8;  // degrees
  m_isAnimated = true;
  co_await wobble(mh_objShipTiltTransf, kHeel * static_cast<float>(random().side()));
  m_isAnimated = false;
}

}  // namespace game
