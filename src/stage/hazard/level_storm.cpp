/*
 * Builds the storm scene: a dark sea laid over a fair one, skerries, thunderclouds with lightning,
 * rain and a fleet of drifting ships. Components refer to one another, so the calls run in order
 * of need: sea, lightning, rain and rays, then the clearing sky that takes them in. The help needs
 * the ships' pool while the ships need the help, and a link that is bound late closes that circle.
 */
#include "games/hazard/storm/level_storm.h"

#include "stage/hazard/weather.h"
#include "stage/props/controls.h"
#include "stage/scenes.h"

namespace stage {
namespace {

/// Three sea stacks, with two puffins on the tallest. `place` is on the waterline.
void addStacks(Object& root, Place place) {
  constexpr Sorting kFar{Layer::Sea, 2};
  Object& stacks = addObject(root, "stacks", place);
  for (const Place stack :
       {Place{.at = px(-135, -6), .scale = 0.64f}, Place{.at = px(128, -4), .scale = 0.44f}, Place{}}) {
    addSprite(stacks, "weather/stacks/stack", kFar, stack);
  }
  addSprite(stacks, "weather/stacks/puffin", kFar, {.at = px(-22, -252)});
  addSprite(stacks, "weather/stacks/puffin", kFar, {.at = px(24, -251), .scale = 0.8f, .mirrored = true});
}

/// Northern skerries, where a seal sits the rain out.
void addSkerries(Object& root) {
  // The feet stand at -0.21 and -0.2, just below the horizon at -0.16. The smaller group stands
  // higher and so looks farther off.
  addStacks(root, {.at = {-1.08f, kWeatherHorizon - 0.05f}});
  addStacks(root, {.at = {2.04f, kWeatherHorizon - 0.04f}, .scale = 0.62f, .mirrored = true});
  // Orders 12 and 22 put the seal behind the far row of breakers, which has 15, and the gull in
  // front of it.
  addRig(root, "umbrellaSeal", {Layer::Sea, 12}, {.at = {1.06f, -0.35f}, .scale = 0.8f});
  addRig(root, "hubGull", {Layer::Sea, 22}, {.at = {-2.02f, -0.6f}, .scale = 0.9f});
}

/// Two sulky clouds do the thundering, and far bolts drop out of the bank with them.
C_StormLightning& addLightning(Object& root, WeatherSea& sea) {
  constexpr Sorting kBeforeTheBank{Layer::Far, 1};
  std::vector<Skeleton*> strikers{
      &addRig(addSway(root, 0.05f, 3), "stormCloud", kBeforeTheBank, {.at = {0.88f, 0.66f}, .scale = 0.8f}),
      &addRig(addSway(root, -0.04f, 4), "stormCloud", kBeforeTheBank,
              {.at = {-0.58f, 0.72f}, .scale = 0.6f, .mirrored = true})};
  // Done before the bolts are appended, so that the two clouds clear away with the bad weather
  // while the bolts stay out of that list.
  sea.foul.insert(sea.foul.end(), strikers.begin(), strikers.end());
  // None reaches down to where the ship may be.
  for (const Place place : {Place{.at = {-1.52f, 0.72f}, .scale = 0.75f, .mirrored = true},
                            Place{.at = {0.12f, 0.74f}, .scale = 0.45f}, Place{.at = {1.55f, 0.72f}, .scale = 0.75f}}) {
    strikers.push_back(&addRig(root, "lightning", kUnderCloudBank, place, {}));
  }
  return root.add<C_StormLightning>({.mmh_objLightnings = strikers, .m_timer = 5.5f});
}

}  // namespace

SceneRoot& buildLevelStorm(Object& root) {
  WeatherSea sea = addWeatherSea(root, {.sky = "sea/sky_storm",
                                        .cloudBank = "hazard/thunderClouds",
                                        .wind = 0.22f,
                                        .sun = {0.72f, 0.72f},
                                        .rainbow = {-0.72f, kWeatherHorizon}});
  addSkerries(root);
  // Has to come before `clearSky`, which hands over the foul list with these clouds in it.
  auto& lightning = addLightning(root, sea);
  auto& rain = root.add<C_StormRain>({.mmh_objRain = {&addRainfall(root, 14, 130)}});
  auto& rays = root.add<C_StormSunRays>(sea.sunRays());
  auto& sky = root.add<C_StormClearSky>({.mc_StormLightning = lightning}, sea.clearSky(rain, rays));

  // Still empty when the help gets it, so nothing may follow it before `bind`; `*pool` at the end
  // relies on that too.
  auto pool = Link<C_StormShipsPool>::later();
  const HintHandData hand = addHand(root);
  auto& help = root.add<C_StormHelp>({.mc_StormShipsPool = pool}, addSwipeHint(root, hand), hand);
  const Fleet fleet = addWeatherFleet(root);
  pool.bind(addShipsPool<C_StormShipsPool>(fleet, [&](const ShipData& ship) -> Ship& {
    // Made first, since the ship's data refers to it. The borders are 2 * 0.49 = 0.98 units apart,
    // seven seconds at 0.14 units a second.
    auto& tilt = ship.mh_objShipTiltTransf.add<C_StormTilt>({.m_speed = 0.08f});
    return ship.mh_objParent.add<C_StormShip>(
        {.m_maxTilts = 5, .m_maxSpeed = 0.9f, .m_smoothTime = 0.45f, .m_rotateTimer = 3.5f, .mc_StormClearSky = sky},
        rigForWeather(ship, fleet, help, tilt, {.reach = 0.49f, .speed = 0.14f}), ship);
  }));

  return root.add<C_LevelStorm>(
      {.mc_StormShipsPool = *pool},
      WeatherLevelData{.mc_Player = fleet.home.add<C_StormPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box}),
                       .mc_ShipsPool = *pool,
                       .mc_Rain = rain,
                       .mc_ClearSky = sky,
                       .mc_SunRays = rays,
                       .mc_Help = help});
}

}  // namespace stage
