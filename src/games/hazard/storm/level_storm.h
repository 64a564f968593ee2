/*
 * Assembles the storm level from the shared weather classes, most of them used as they are under
 * storm names. The ship holds the state that matters: the help reads its count and side to place
 * the hint, and the level reads its side to judge a swipe.
 */
#pragma once

#include "games/hazard/storm/lightning.h"
#include "games/hazard/storm/ship.h"
#include "games/hazard/weather/level.h"

namespace game {

using C_StormBear = Bear;
using C_StormPlayer = WeatherPlayer;
using C_StormRain = Rain;
using C_StormTilt = WeatherTilt;
using C_StormShipsPool = ShipsPoolOf<C_StormShip>;

class C_StormSunRays : public SunRays {
 public:
  explicit C_StormSunRays(SunRaysData data) : SunRays(std::move(data), kPaleYellow) {}

 private:
  // Static, because the base constructor needs the colour before any member of this class would
  // exist.
  static constexpr Color kPaleYellow{1, 1, 0.6f, 1};
};

struct StormClearSkyData {
  C_StormLightning& mc_StormLightning;
};

class C_StormClearSky : public Behaviour<StormClearSkyData, ClearSky> {
 public:
  using Behaviour::Behaviour;

  // C_StormShip calls this through a ClearSky reference, so it must stay virtual for the lightning
  // to stop as well.
  void f_ClearSky() override;
};

struct StormHelpData {
  Link<C_StormShipsPool> mc_StormShipsPool;
};

class C_StormHelp : public Behaviour<StormHelpData, WeatherHelp> {
 public:
  using Behaviour::Behaviour;

 private:
  // Goes up only when the ship is back in the middle, so a throw still counts as unfinished during
  // the glide.
  int completedThrows() const override { return mc_StormShipsPool->f_GetCurrentShip().f_GetCompleted(); }
  int troubleSide() const override { return mc_StormShipsPool->f_GetCurrentShip().f_ComparePosition(); }
};

struct LevelStormData {
  C_StormShipsPool& mc_StormShipsPool;
};

/// The storm throws the ship to one side, and a swipe towards the middle brings it back.
class C_LevelStorm : public Behaviour<LevelStormData, WeatherLevel> {
 public:
  using Behaviour::Behaviour;

 private:
  void update() override;
};

}  // namespace game
