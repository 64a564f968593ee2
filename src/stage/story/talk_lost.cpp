/*
 * Builds an open sea with a berthed ship and a tiny island where an animal waits to be dragged
 * aboard. The animals of all kinds hang under one holder with one shared cloud, and the holder is
 * what the drag moves. The animal's component and the help that shows the drag refer to each
 * other, so the help is made first with a link that is filled in afterwards. The script joins cub,
 * animal and box, and the scene root holds it with the ships and the help.
 */
#include "story/lost/talk_lost.h"

#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/props/story.h"
#include "stage/props/village.h"
#include "stage/scenes.h"

namespace stage {
namespace {

// The sea takes its waterline from the y and the animals' waiting point takes its scale, so that
// an animal on the island matches the ship's scale. A change here moves or resizes all three.
constexpr Berth kBerth{.at = {-0.62f, -0.7f}, .scale = 0.92f};
constexpr Vec2 kIsland{0.74f, -0.36f};

/// Rocks and coral in the foreground, with somebody on top.
void addReef(Object& root, Place place, std::string_view dweller) {
  // The place goes on the parent, so one scale or mirrored flag turns rocks, corals and dweller
  // together.
  Object& reef = addObject(root, "reef", place);
  addSprite(reef, "deep/coral0", Layer::FrontalEnvironment, {.at = {0.3f, -0.02f}, .scale = 0.8f});
  addSprite(reef, "deep/coral1", Layer::FrontalEnvironment, {.at = {0.68f, -0.02f}, .scale = 0.7f});
  addSprite(reef, "hub/rock", {Layer::FrontalEnvironment, 1});
  addSprite(reef, "hub/rock", {Layer::FrontalEnvironment, 2},
            {.at = {0.52f, -0.04f}, .scale = 0.85f, .mirrored = true});
  // Order 3 puts the dweller in front of the rocks at 1 and 2. Its scale multiplies with the
  // reef's: on the reef scaled by 1.1 it comes to 0.66.
  addRig(reef, dweller, {Layer::FrontalEnvironment, 3}, {.at = px(0, -44), .scale = 0.6f});
}

/// The coast that the ship will follow lies far off; nearer, only a reef breaks the water.
void addScenery(Object& root) {
  addSea(root, {.horizon = 0.05f, .waterline = kBerth.at.y, .sun = Vec2{1.1f, 0.74f}});
  addShoals(root, -0.5f);
  // The volcano's rig hangs on the island's sprite, so its offset and scale are relative to the
  // island: 0.85 on an island of 0.5 shows at 0.425.
  Object& volcano = addSprite(root, "hub/island4", {Layer::Sea, 5}, {.at = {2.06f, 0}, .scale = 0.5f}).object();
  addRig(volcano, "hubVolcano", {Layer::Sea, 6}, {.at = px(0, -78), .scale = 0.85f});
  addSprite(root, "hub/island2", {Layer::Sea, 5}, {.at = {-1.6f, -0.01f}, .scale = 0.6f});
  addRig(root, "hubWhale", {Layer::Sea, 5}, {.at = {0.02f, -0.02f}, .scale = 0.36f}, "tap");
  addRig(root, "hubTurtle", Layer::Background, {.at = {-1.55f, -0.36f}, .scale = 0.7f});
  addRig(root, "hubBottle", Layer::Background, {.at = {1.55f, -0.54f}, .scale = 0.6f});

  addReef(root, {.at = {0.8f, -0.96f}}, "hubCrab");
  addReef(root, {.at = {-1.62f, -0.98f}, .scale = 1.1f, .mirrored = true}, "hubSeaStar");
}

/// A speck of sand far from anywhere. Returns where the animal waits.
Object& addIsland(Object& root) {
  addSprite(root, "hub/island6", {Layer::Sea, 98}, {.at = kIsland + Vec2{0.42f, 0.08f}, .scale = 0.75f});
  Object& island = addRig(root, "lonelyIsland", Layer::Background, {.at = kIsland}).object();
  // A child of the island, so the point keeps its place on the sand wherever the island goes.
  return addObject(island, "animalPoint", {.at = px(-50, -46), .scale = kBerth.scale});
}

// Entry i holds the animal of passenger type i, so a type can serve as an index. That needs the
// type's values to run from 0 without gaps up to the count. The cloud hangs on the holder and not
// on any one animal, and so it travels with whichever is being dragged.
std::array<Speaker*, kPassangerCount> addAnimals(Object& holder) {
  const SpeechCloud cloud = addSpeechCloud(holder, {.at = {-0.06f, 0.52f}, .angle = 10});
  addCloudPicture(cloud, "village/thoughts/lost");
  std::array<Speaker*, kPassangerCount> animals{};
  for (size_t kind = 0; kind < kPassangerCount; ++kind) {
    Skeleton& animal = addRig(holder, rigOf(static_cast<PassangerType>(kind)), Layer::Middle);
    animals[kind] = &animal.object().add<Speaker>({.mh_skelAnimation = animal, .mc_TalkCloudScale = &cloud.pulse},
                                                  Speaker::Role::other);
  }
  return animals;
}

}  // namespace

SceneRoot& buildTalkLost(Object& root) {
  addScenery(root);
  Object& point = addIsland(root);
  const Fleet fleet = addFleet(root, kBerth);
  // All the ships of the fleet get the collider, not just the current one, so it does not matter
  // here which of them is sailing.
  for (const ShipData& ship : fleet.ships) addShipCollider(ship, "Player");
  auto& ships = addShipsPool<C_TalkLostShipsPool>(fleet);
  Object& cub = fleet.cub.object();
  auto& bear =
      cub.add<C_TalkLostBear>(withCloud(fleet.cub.f_GetSkelAnimation(), cub, kOverTheCub, "village/thoughts/sailHome"));

  // Stands in for the animal, which cannot exist yet because its own data needs the help.
  auto dragged = Link<DragHolder>::later();
  // Both ends are functions, so they give positions as of the moment they are called: the end
  // point follows the current ship. The captures reach the scene's own objects through the local
  // references and stay valid after this function returns, as long as those objects live.
  auto& help =
      root.add<C_TalkLostHelp>({.mc_Holder = dragged,
                                .m_from = [&point] { return point.position(); },
                                .m_to = [&ships] { return ships.f_GetCurrentShip().f_GetPassangerSpot().position(); },
                                .m_timer = 6,  // first just as the animal asks to be dragged
                                .m_maxSpeed = 1.4f,
                                .m_smoothTime = 0.22f},
                               addHand(root));

  // The holder starts at the waiting point but is a separate object, so the drag can move it while
  // the point stays and marks the way back.
  Object& holder = point.addChild("passanger");
  const auto animals = addAnimals(holder);
  auto& animal = root.add<C_TalkLostAnimal>({.mmh_objAnimals = animals,
                                             .mh_collider = addPassangerCollider(holder),
                                             .mh_objTalkLostPlayerTransf = fleet.home,
                                             .mh_objAnimalPointTransf = point,
                                             .mc_TalkLostShipsPool = ships,
                                             .mc_TalkLostHelp = help},
                                            DragHolderData{.m_animCurve = hopCurve(), .mh_objHeld = holder});
  // Must come before anything follows the link; from here on the help reaches the animal through
  // its DragHolder side.
  dragged.bind(animal);

  // Resetting any one animal closes the cloud that they share.
  auto& script = root.add<C_TalkLostPlayer>(
      {.mc_TalkLostAnimal = animal}, ScriptData{.mc_Bear = bear, .mc_Animal = *animals.front(), .mc_Box = fleet.box});
  return root.add<C_TalkLost>({.mc_Player = script, .mc_ShipsPool = &ships, .mc_Help = &help});
}

}  // namespace stage
