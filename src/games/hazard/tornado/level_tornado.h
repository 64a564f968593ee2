/*
 * Assembles the tornado level from the shared weather classes, with the vortex as the one source
 * of state. The help asks it how many tornadoes were sent off and which side the last one took,
 * and the level asks it for the same side to judge a swipe.
 */
#pragma once

#include "games/hazard/tornado/vortex.h"
#include "games/hazard/weather/level.h"

namespace game {

using C_TornadoBear = Bear;
using C_TornadoPlayer = WeatherPlayer;
using C_TornadoRain = Rain;
using C_TornadoTilt = WeatherTilt;
using C_TornadoClearSky = ClearSky;

class C_TornadoSunRays : public SunRays {
 public:
  explicit C_TornadoSunRays(SunRaysData data) : SunRays(std::move(data), kWhite) {}
};

struct TornadoHelpData {
  Link<C_TornadoVortex> mc_TornadoVortex;
};

class C_TornadoHelp : public Behaviour<TornadoHelpData, WeatherHelp> {
 public:
  using Behaviour::Behaviour;

 private:
  // Goes up as soon as a tornado is sent off, while the ship is still on its way home.
  int completedThrows() const override { return mc_TornadoVortex->f_GetCompleted(); }
  // The hint treats every value but 1 as the left, including the 0 that holds before the first
  // tornado.
  int troubleSide() const override { return mc_TornadoVortex->f_ComparePositions(); }
};

struct LevelTornadoData {
  C_TornadoVortex& mc_TornadoVortex;
};

/// A tornado draws the ship to one side, and a swipe away from it sends it off.
class C_LevelTornado : public Behaviour<LevelTornadoData, WeatherLevel> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void update() override;
};

}  // namespace game
