/*
 * Puts the sky, hint, player, ship, rays and swipe back to their starting state, then begins a
 * visit with rain, the box and ship named by the scene's arguments, and the storm noise.
 */
#include "games/hazard/weather/level.h"

#include "shell/audio/audio.h"

namespace game {

void WeatherLevel::f_ResetLevel() {
  mc_ClearSky.f_ResetLevel();
  mc_Help.f_ResetHelp();
  mc_Player.f_ResetPlayer();
  mc_ShipsPool.f_ResetShip();
  mc_SunRays.f_ResetRays();
  swipe_.reset();
}

void WeatherLevel::f_StartLevel(const SceneArgs& args) {
  mc_Rain.f_StartRain();
  mc_Player.f_SetPlayer(args._boxType);
  mc_ShipsPool.f_SetShip(args._shipType);
  C_Audio::f_PlayTimedLoop(Loop::StormTornadoNoise);
}

}  // namespace game
