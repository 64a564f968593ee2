/*
 * Adds the vortex to the shared reset and start of a weather level, and offers it each swipe that
 * leads away from its side.
 */
#include "games/hazard/tornado/level_tornado.h"

namespace game {

void C_LevelTornado::f_ResetLevel() {
  mc_TornadoVortex.f_Reset();
  WeatherLevel::f_ResetLevel();
}

void C_LevelTornado::f_StartLevel(const SceneArgs& args) {
  mc_TornadoVortex.f_StartLevel();
  WeatherLevel::f_StartLevel(args);
}

void C_LevelTornado::update() {
  if (swipe_.leadsAwayFrom(mc_TornadoVortex.f_ComparePositions(), pointer())) mc_TornadoVortex.f_Hide();
}

}  // namespace game
