/*
 * Brings a tilting ship back to the middle on a swipe away from its side, and stops the lightning
 * before the sky clears.
 */
#include "games/hazard/storm/level_storm.h"

namespace game {

void C_StormClearSky::f_ClearSky() {
  mc_StormLightning.f_StopLightning();
  ClearSky::f_ClearSky();
}

void C_LevelStorm::update() {
  C_StormShip& ship = mc_StormShipsPool.f_GetCurrentShip();
  if (ship.f_GetTiltingState() && swipe_.leadsAwayFrom(ship.f_ComparePosition(), pointer())) ship.f_MoveToCenter();
}

}  // namespace game
