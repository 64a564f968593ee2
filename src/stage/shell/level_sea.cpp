#include "shell/voyage/level_sea.h"

#include "engine/render/shade.h"
#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/scenes.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

/// Left of the middle, which leaves room on a 4:3 screen for what lies ahead.
constexpr Berth kBerth{.at = {-0.37f, kHubSea.waterline}, .scale = 0.85f};
constexpr float kMarkerAhead = 0.92f;  // the world x of a marker when the ship arrives

C_SeaTasksBar& addTasksBar(Object& root) {
  // Where ui/tasksBar draws its slots, one for each stop, in its pixels from its middle. Another slot needs room drawn
  // for it there first: beyond the last lies the lighthouse.
  constexpr auto kSlots = rowsOf<float, kStopCount>({-225, -135, -45, 45, 135, 225});
  Object& bar = addSprite(root, "ui/tasksBar", Layer::UI, {.at = {-0.12f, 0.85f}, .scale = 1.1f}).object();
  SeaTasksBarData data{.m_animCurve = {{0, 0}, {0.5f, 1.7f}, {1, 1}}, .mmh_objTasksSprRend = {}, .mm_tasks = {}};
  for (size_t i = 0; i < kStopCount; ++i) {
    data.mmh_objTasksSprRend[i] =
        &addBlankSprite(bar, "slot_" + std::to_string(i), {Layer::UI, 1}, {.at = px(kSlots[i], 0)});
  }
  for (size_t i = 0; i < kTaskCount; ++i) data.mm_tasks[i] = &picture("hub/tasks/task" + std::to_string(i));
  return bar.add<C_SeaTasksBar>(std::move(data));
}

/// Foam astern, and along the hull for when an arrival takes the ship off the front wave.
void addWake(const ShipData& ship) {
  addSprite(ship.mh_objShipTiltTransf, "hub/wake", {Layer::ShipFront, 4}, {.at = px(0, 42)});
  ship.mh_objShipTiltTransf.addChild("foam", px(-215, 0))
      .add<Particles>({.picture = picture("hub/passing/foam"),
                       .sorting = Layer::ShipBack,
                       .rate = 14,
                       .playsOnEnable = true,
                       .area = {0.06f, 0.03f},
                       .life = {0.6f, 1},
                       .speed = {0.35f, 0.5f},
                       .heading = {176, 184},
                       .size = {1.2f, 2},
                       .endSize = 0.4f,
                       .fadeIn = 0.1f});
}

void addVoyageEnd(Object& lanes) {
  Object& end = lanes.addChild("voyageEnd", {C_SeaLanes::kVoyageLength, 0});
  // Out on the far water, above the deck, so that the ship sails in front of it and is past it before the fade.
  addLighthouse(end, {0.62f, -0.16f});
  addLeapingDolphin(end, {Layer::Water, 15}, {.at = {0.3f, -0.92f}, .scale = 0.85f}, 3);
}

}  // namespace

SceneRoot& buildLevelSea(Object& root) {
  Object& world = root.addChild("lanes");
  addVoyageEnd(world);
  C_NightSky& sky = addHubSky(root, world);
  C_Speedo& lever = addLever(root);
  auto& weather = root.add<C_SeaWeatherFadder>(
      {.mh_objWeatherFadderSprRend = root.addChild("weather").add<Shade>(Layer::Weather), .m_fadeTime = 4});

  auto hub = Link<C_LevelSea>::later();
  const Fleet fleet = addFleet(root, kBerth);
  addCubCollider(fleet.cub);
  auto& player = fleet.home.add<C_SeaPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box});
  auto& ships = addShipsPool<C_SeaShipsPool>(fleet, [&](const ShipData& ship) -> C_SeaShip& {
    addWake(ship);
    return ship.mh_objParent.add<C_SeaShip>(
        {.mc_SeaPlayer = player, .mc_SeaWeatherFadder = weather, .mc_LevelSea = hub}, ship);
  });

  auto& lanes = world.add<C_SeaLanes>({.mh_objIslandsLaneTransf = world.addChild("islandsLane"),
                                       .mh_objGamesLaneTransf = world.addChild("gamesLane"),
                                       .mh_objAnimalsLaneTransf = world.addChild("animalsLane"),
                                       .mm_objIslands = islandTemplates(),
                                       .mm_objGames = markerTemplates(),
                                       .mm_objAnimals = animalTemplates(),
                                       .m_startIslandsPoint = 1,
                                       .m_startGamesPoint = C_SeaLanes::kFirstLegLength + kMarkerAhead,
                                       .m_startAnimalsPoint = 1.7f,
                                       .m_stepDistance = C_SeaLanes::kLegLength,
                                       .m_speed = 1.2f,
                                       .m_landingDistance = 0.6f,
                                       .mc_SeaPlayer = player,
                                       .mc_Speedo = lever,
                                       .mc_SeaShipsPool = ships,
                                       .mc_NightSky = sky,
                                       .mc_LevelSea = hub});
  return hub.bind(root.add<C_LevelSea>({.mc_SeaLanes = lanes,
                                        .mc_SeaShipsPool = ships,
                                        .mc_SeaPlayer = player,
                                        .mc_Speedo = lever,
                                        .mc_SeaTasksBar = addTasksBar(root),
                                        .mc_SeaWeatherFadder = weather,
                                        .mc_NightSky = sky}));
}

}  // namespace stage
