/*
 * Builds the tornado scene: a gale over a tropical shore, with slanting rain, blown leaves and a
 * whirlwind among the ships. The whirlwind needs the pool of ships and the clearing sky, while the
 * ships and the help need the whirlwind, so these get a link that is bound once it exists. Here
 * the whirlwind is given the sky, and the ships are given just the whirlwind.
 */
#include "games/hazard/tornado/level_tornado.h"

#include "stage/hazard/weather.h"
#include "stage/props/controls.h"
#include "stage/scenes.h"

namespace stage {
namespace {

/// A tropical shore on washing day.
void addIslands(Object& root) {
  constexpr Sorting kFar{Layer::Sea, 2};
  // With the horizon at -0.16, the three islands stand at -0.22, -0.21 and -0.2. They shrink as
  // they rise, from 0.85 to 0.44, which sets them at different distances.
  addRig(root, "windyIsle", kFar, {.at = {0.92f, kWeatherHorizon - 0.06f}, .scale = 0.85f});
  addSprite(root, "hub/island1", kFar, {.at = {-1.05f, kWeatherHorizon - 0.05f}, .scale = 0.5f});
  addSprite(root, "hub/island2", kFar, {.at = {-2.06f, kWeatherHorizon - 0.04f}, .scale = 0.44f});
  addRig(root, "hubTurtle", {Layer::Water, 6}, {.at = {2.03f, -0.84f}, .scale = 0.7f, .mirrored = true});
}

/// Things that blow in from the right and cross the widest screen. `tumble` is in degrees a second.
Particles& addBlown(Object& root, std::string_view pictureName, Sorting sorting, float rate, float tumble) {
  // The source is an upright line off the right edge, and a heading of 180 is straight left. The
  // life is fixed at 4 seconds, so even the slowest piece covers 1.3 * 4 = 5.2 units; a shorter
  // life or lower speed could end it in mid-screen. A `tumble` of 420 gives 210 to 420 degrees a
  // second, and 0 keeps the picture level.
  return root.addChild("blown", {kWidestEdge + 0.4f, 0.35f})
      .add<Particles>({.picture = picture(pictureName),
                       .sorting = sorting,
                       .rate = rate,
                       .startsFull = true,
                       .area = {0, 0.9f},
                       .life = {4, 4},
                       .speed = {1.3f, 1.7f},
                       .heading = {177, 184},
                       .size = {0.7f, 1.1f},
                       .spin = {tumble / 2, tumble},
                       .fadeOut = 0.1f});
}

}  // namespace

SceneRoot& buildLevelTornado(Object& root) {
  const WeatherSea sea = addWeatherSea(root, {.sky = "weather/galeSky",
                                              .cloudBank = "weather/galeClouds",
                                              .wind = 0.34f,
                                              .sun = {-0.55f, 0.72f},
                                              .rainbow = {0.72f, kWeatherHorizon}});
  addIslands(root);
  // Gusts and leaves go in with the rainfall, so the rain component holds all three. At 4 seconds
  // a piece, about 6 gusts and 12 leaves are in the air.
  auto& rain = root.add<C_TornadoRain>(
      {.mmh_objRain = {&addRainfall(root, 36, 45), &addBlown(root, "weather/gust", kUnderCloudBank, 1.5f, 0),
                       &addBlown(root, "weather/leaf", Layer::Weather, 3, 420)}});
  auto& rays = root.add<C_TornadoSunRays>(sea.sunRays());
  auto& sky = root.add<C_TornadoClearSky>(sea.clearSky(rain, rays));

  auto vortex = Link<C_TornadoVortex>::later();
  const HintHandData hand = addHand(root);
  auto& help = root.add<C_TornadoHelp>({.mc_TornadoVortex = vortex}, addSwipeHint(root, hand), hand);
  const Fleet fleet = addWeatherFleet(root);
  auto& pool = addShipsPool<C_TornadoShipsPool>(fleet, [&](const ShipData& ship) -> Ship& {
    auto& tilt = ship.mh_objShipTiltTransf.add<C_TornadoTilt>({.m_speed = 0.06f});
    return ship.mh_objParent.add<C_TornadoShip>(
        {.mc_TornadoVortex = vortex}, rigForWeather(ship, fleet, help, tilt, {.reach = 0.36f, .speed = 0.11f}), ship);
  });
  // Fills the link that the help and the ships already hold. It has to come after the pool, which
  // it refers to, and before `*vortex` below.
  vortex.bind(root.add<C_TornadoVortex>(
      {.mh_objTornado = addRig(root, "tornado", {Layer::Sea, 16}, {.at = {0, -0.44f}}).object(),
       .m_distance = 0.96f,
       .m_maxTornados = 5,
       .m_tornadoTimer = 2.5f,
       .mc_TornadoShipsPool = pool,
       .mc_TornadoClearSky = sky}));

  return root.add<C_LevelTornado>(
      {.mc_TornadoVortex = *vortex},
      WeatherLevelData{.mc_Player = fleet.home.add<C_TornadoPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box}),
                       .mc_ShipsPool = pool,
                       .mc_Rain = rain,
                       .mc_ClearSky = sky,
                       .mc_SunRays = rays,
                       .mc_Help = help});
}

}  // namespace stage
