/*
 * Builds the village scene: houses that can be told apart by number, a ship, and a passenger who
 * wishes for a home. The passenger needs the ships' pool and that pool needs the passenger's
 * object, so the bare object is made first, then the pool, and the passenger's behaviour is added
 * last. The houses exist before either, and the player, added to the home ship, takes the finished
 * passenger.
 */
#include "games/helping/village/level_village.h"

#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/props/story.h"
#include "stage/props/village.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr Berth kBerth{.at = {-0.76f, -0.86f}, .scale = 0.76f};

void addScenery(Object& root) {
  addSea(root, {.horizon = 0.02f, .waterline = kBerth.at.y, .sun = Vec2{1.1f, 0.74f}});
  addShoals(root, -0.66f);
  addRig(root, "hubGull", Layer::Middle, {.at = {-2, -0.5f}, .scale = 0.8f});
  addRig(root, "hubPelican", Layer::Middle, {.at = {0.95f, -0.8f}, .scale = 0.6f});
}

// Called by `addVillage` for each house with its number. The collider reaches from 0.42 - 0.525 =
// -0.105 to 0.945 around the house's origin, so it also covers a little ground below it.
House& equipHouse(Object& house, HouseData window, size_t number) {
  addCollider(house, "villageHouse", Box{.size = {0.64f, 1.05f}, .centre = {0, 0.42f}});
  return house.add<C_VillageHouse>(
      {.mh_objAnimalPoint = house.addChild("doorstep", px(0, 22)), .m_houseNumber = number}, window);
}

/// What the animal wishes for: the house with its own face.
void addWish(Object& animal, PassangerType type) {
  // Scale 0 hides the cloud with everything inside it, since the children inherit the scale. The
  // wish shows once something scales this object up.
  Object& cloud = addObject(animal, "wish", {.at = {0.13f, 0.47f}, .scale = 0});
  const SpeechCloud speech = addSpeechCloud(cloud, {.scale = 1.25f}, true);
  addSprite(speech.inside, "village/thoughts/home", kInCloud, {.at = {0.125f, 0.02f}, .scale = 0.72f});
  addSprite(speech.inside, faceOf(type).name, kInCloud, {.at = {-0.105f, 0}, .scale = 0.76f});
}

}  // namespace

SceneRoot& buildLevelVillage(Object& root) {
  addScenery(root);
  auto& houses = root.add<C_VillageHousesPool>(addVillage(root, {.at = {0.4f, -0.5f}}, equipHouse));

  const Fleet fleet = addFleet(root, kBerth);
  Object& holder = fleet.home.addChild("passanger");
  auto& ships = addShipsPool<C_VillageShipsPool>(fleet, &holder);
  // The seat goes on the same holder and must exist first, as the passenger refers to it.
  // `addWish` is passed along so that each animal gets its own cloud.
  auto& passanger = holder.add<C_VillagePassanger>({.mc_Seat = holder.add<PassangerSeat>(passangers(addWish)),
                                                    .mh_objPlayerTransf = fleet.home,
                                                    .mh_collider = addPassangerCollider(holder),
                                                    .mc_VillageShipsPool = ships,
                                                    .mc_VillageHousesPool = houses},
                                                   hopCurve());
  return root.add<C_LevelVillage>(
      {.mc_VillagePlayer = fleet.home.add<C_VillagePlayer>({.mc_Passanger = passanger}, fleet.cub, fleet.box),
       .mc_VillageShipsPool = ships});
}

}  // namespace stage
