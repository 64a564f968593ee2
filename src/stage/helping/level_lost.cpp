/*
 * Builds the voyage to the village: the coast, its swimmers and the houses are children of one
 * lane, while the sea, the fleet and the lever hang from the root and stay on screen. The lane
 * component takes its speed limit, its end point and the lever. Houses come before the passenger
 * who needs them, and the passenger before the ships' pool, which takes its object.
 */
#include "games/helping/lost/level_lost.h"

#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/props/village.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr Berth kBerth{.at = {-0.36f, -0.74f}, .scale = 0.82f};
// The lane ends at x -12, where the village, placed at 12.5 on it, stands at 0.5 on screen. At
// full speed the trip takes 12 / 0.8 = 15 seconds.
constexpr float kLaneLength = 12;
constexpr float kFullSpeed = 0.8f;  // units a second: half a minute with the lever left alone

/// An island, and who lives on it.
struct Landmark {
  const char* picture;
  Place place;
  const char* dweller;
  Vec2 spot;  // of the dweller, on the island
  const char* animation = "tap";
};

// The x values are places on the lane: the island at 4.5 reaches the middle once the lane has slid
// 4.5 units.
constexpr Landmark kCoast[]{
    {"hub/island0", {.at = {-1.7f, 0.02f}, .scale = 0.8f}, "hubPalms", px(20, -60), "idle"},
    {"hub/island1", {.at = {1.0f, -0.12f}}, "hubCrab", px(10, -24)},
    {"hub/island2", {.at = {2.7f, 0.02f}, .scale = 1.15f}, "hubParrot", px(70, -50)},
    {"hub/island4", {.at = {4.5f, 0.05f}}, "hubVolcano", px(0, -78)},
    {"hub/island5", {.at = {6.3f, -0.1f}, .scale = 1.1f}, "hubSeaStar", px(110, -44)},
    {"hub/island3", {.at = {8.1f, 0.04f}}, "hubStatues", px(30, -88)},
    {"hub/island0", {.at = {9.8f, -0.05f}, .mirrored = true}, "hubPalms", px(20, -60), "idle"},
};

struct Swimmer {
  const char* rig;
  Vec2 at;
  const char* animation;
};

// Set in the gaps of the coast: the whale at 3.6 is midway between the islands at 2.7 and 4.5.
constexpr Swimmer kSwimmers[]{{"hubBottle", {1.9f, -0.45f}, "idle"},
                              {"hubWhale", {3.6f, -0.36f}, "tap"},
                              {"hubTurtle", {5.3f, -0.45f}, "idle"},
                              {"hubDolphin", {7.0f, -0.42f}, "tap"},
                              {"hubGull", {8.4f, -0.42f}, "idle"}};

void addCoast(Object& lane) {
  for (const Landmark& landmark : kCoast) {
    Object& island = addSprite(lane, landmark.picture, Layer::Background, landmark.place).object();
    // The dweller is a child of the island and takes on its scale and mirroring. On the first
    // island it is drawn at 0.8 * 0.85 = 0.68, and on the last, mirrored one its spot 20 pixels to
    // the right falls to the left.
    addRig(island, landmark.dweller, {Layer::Background, 1}, {.at = landmark.spot, .scale = 0.85f}, landmark.animation);
  }
  for (const Swimmer& swimmer : kSwimmers) {
    addRig(lane, swimmer.rig, Layer::Middle, {.at = swimmer.at, .scale = 0.85f}, swimmer.animation);
  }
  Object& rock = addSprite(lane, "hub/rock", Layer::Middle, {.at = {9.4f, -0.42f}, .scale = 0.8f}).object();
  addSprite(rock, "village/signpost", {Layer::Middle, 1}, {.at = px(0, -44), .scale = 1.2f});
}

House& equipHouse(Object& house, HouseData window, size_t /*number*/) { return house.add<C_LostHouse>(window); }

/// The wake hides the keel when the ship leaves the front waves for the village.
C_LostShip& equipShip(const ShipData& ship) {
  // The wake goes on the parent of the tilting object, so it moves with the ship but doesn't tilt
  // with it.
  addSprite(*ship.mh_objShipTiltTransf.parent(), "village/wake", {Layer::ShipFront, 4});
  return ship.mh_objParent.add<C_LostShip>(ship);
}

}  // namespace

SceneRoot& buildLevelLost(Object& root) {
  addSea(root, {.horizon = 0.2f, .waterline = kBerth.at.y, .current = 0.45f, .sun = Vec2{1.1f, 0.74f}});
  Object& lane = root.addChild("lane");
  addCoast(lane);
  auto& houses =
      lane.add<C_LostHousesPool>(addVillage(lane, {.at = {kLaneLength + 0.5f, -0.2f}, .scale = 0.75f}, equipHouse));

  const Fleet fleet = addFleet(root, kBerth);
  addCubCollider(fleet.cub);
  // This passenger needs no ships, so it can be finished before their pool is built around its
  // object.
  auto& passanger = fleet.home.addChild("passanger").add<C_LostPassanger>({.mc_LostHousesPool = houses}, passangers());
  auto& ships = addShipsPool<C_LostShipsPool>(fleet, equipShip, &passanger.object());
  C_Speedo& lever = addLever(root);

  return root.add<C_LevelLost>(
      {.mc_LostLane = lane.add<C_LostLane>(
           {.m_endPoint = -kLaneLength, .m_speed = kFullSpeed, .mc_Speedo = lever, .mc_LostShipsPool = ships}),
       .mc_Speedo = lever,
       .mc_LostShipsPool = ships,
       .mc_LostPlayer = fleet.home.add<C_LostPlayer>({.mc_LostPassanger = passanger}, fleet.cub, fleet.box)});
}

}  // namespace stage
