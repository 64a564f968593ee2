/*
 * Runs one wobble of the ship at a time, tilting by 4 or -4 degrees according to the corner hit.
 */
#include "games/hazard/crabs/corners.h"

#include "games/hazard/fruit_fight/wobble.h"

namespace game {

void C_CrabsCorners::f_SetHit(Corner corner) {
  if (!m_IsAnimated) start("hitCorner", hitCorner(corner));
}

Routine C_CrabsCorners::hitCorner(Corner corner) {
  constexpr float kHeel = 4;  // degrees
  m_IsAnimated = true;
  co_await wobble(mh_objShipTilt, corner == Corner::right ? kHeel : -kHeel);
  m_IsAnimated = false;
}

}  // namespace game
