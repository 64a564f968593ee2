/*
 * Builds the scene in which foxes on a beach ask the cub to collect what drifts in the water.
 * Tables list the things and their places, and small helpers turn them into sprites. Litter and
 * toys become two separate groups, and the script receives both, so that it can handle each as a
 * whole. The rest is wired in order of need: fleet, ship pool, the two speakers, the script, and
 * finally the root component that holds script and pool.
 */
#include "story/collect/talk_collect.h"

#include "stage/props/shores.h"
#include "stage/props/story.h"
#include "stage/scenes.h"

namespace stage {
namespace {

struct Thing {
  const char* picture;
  Place place;
};

// In the world.
constexpr Thing kAfloat[]{{"collect/items/ball", {.at = {-1.12f, -0.62f}, .scale = 0.95f}},
                          {"collect/trash/boot", {.at = {-0.8f, -0.82f}, .scale = 1.05f}},
                          {"collect/items/duck", {.at = {-0.48f, -0.63f}, .scale = 0.95f}},
                          {"collect/trash/tin", {.at = {-0.12f, -0.83f}, .scale = 1.05f}},
                          {"collect/items/car", {.at = {0.45f, -0.85f}, .scale = 1.05f}},
                          {"collect/trash/bottle", {.at = {1.02f, -0.84f}, .scale = 1.05f}},
                          {"collect/items/drum", {.at = {-1.55f, -0.8f}, .scale = 1.05f}},
                          {"collect/trash/core", {.at = {1.6f, -0.7f}, .scale = 0.95f}}};
// On the beach, in its own units.
constexpr Thing kWashedUp[]{{"collect/trash/bones", {.at = px(-170, -30), .scale = 0.6f}},
                            {"collect/trash/peel", {.at = px(195, -42), .scale = 0.6f}},
                            {"collect/trash/bottle", {.at = px(-400, -38), .scale = 0.6f, .angle = -45}}};
constexpr Thing kToys[]{{"collect/items/ball", {.at = px(-185, -62), .scale = 0.65f}},
                        {"collect/items/duck", {.at = px(-8, -48), .scale = 0.55f}},
                        {"collect/items/car", {.at = px(190, -50), .scale = 0.65f}},
                        {"collect/items/drum", {.at = px(-400, -66), .scale = 0.65f}}};
constexpr Thing kInPlea[]{{"collect/items/duck", {.at = px(-56, 0), .scale = 0.75f}},
                          {"collect/trash/tin", {.at = px(58, 0), .scale = 0.75f}}};

// The group sits at `kNearShore`, like the picnic beach, so the tables can use the beach's own
// units. It is a group of its own under `parent`, which lets the things be switched without
// touching the beach.
Object& addOnBeach(Object& parent, std::span<const Thing> things) {
  Object& group = addObject(parent, "onBeach", kNearShore);
  for (const Thing& thing : things) addSprite(group, thing.picture, kOnShore, thing.place);
  return group;
}

// Puts the things on the beach and those in the water under one object, so that a single handle
// covers all of the litter.
Object& addLitter(Object& root) {
  Object& litter = root.addChild("litter");
  addOnBeach(litter, kWashedUp);
  float bobTime = 1.2f;  // each has its own, so that they bob out of step
  for (const Thing& thing : kAfloat) {
    // The time is raised before it is used: the first thing gets 1.31, the second 1.42 and the
    // eighth 2.08.
    Sprite& floating = addSprite(addBob(litter, 0.012f, bobTime += 0.11f), thing.picture, Layer::Actors, thing.place);
    // Attached to the floating sprite itself, so the wash bobs along with it, and one order
    // higher, so it covers the lower part of the thing.
    addWash(floating.object(), {Layer::Actors, 1});
  }
  return litter;
}

/// Their cloud shows a toy and rubbish, both afloat.
SpeakerData withPlea(const PicnicBeach& beach) {
  const SpeechCloud cloud = addSpeechCloud(beach.beach, {.at = px(190, -350), .angle = -16});
  for (const Thing& thing : kInPlea) {
    // The wash needs its own sorting here, above the cloud's pictures, or the things wouldn't look
    // afloat inside the cloud.
    addWash(addSprite(cloud.inside, thing.picture, kInCloud, thing.place).object(), kOverCloudPicture);
  }
  return {.mh_skelAnimation = beach.foxes, .mc_TalkCloudScale = &cloud.pulse};
}

}  // namespace

SceneRoot& buildTalkCollect(Object& root) {
  addSea(root, kNearSea);
  addSprite(root, "hub/island5", {Layer::Sea, 5}, {.at = {1.6f, -0.1f}, .scale = 0.7f});
  const PicnicBeach beach = addPicnicBeach(root, kNearShore);
  const Fleet fleet = addFleet(root, kNearBerth);
  // The ships of this scene need extra data, so the pool is given a function that equips each one:
  // a tilt curve and the framing script's way back to the hub.
  auto& ships = addShipsPool<C_TalkCollectShipsPool>(fleet, [](const ShipData& ship) -> Ship& {
    // The curve ends at the -2 where it starts, so it can be repeated without a jump.
    return ship.mh_objParent.add<C_TalkCollectShip>({.m_AnimRot = Curve::eased({{0, -2}, {0.5f, 2}, {1, -2}})}, ship,
                                                    FramingScript::kBackToHub);
  });

  const SpeechCloud promise = addTapCloud(fleet.cub);
  addSprite(promise.inside, "collect/items/ball", kInCloud, kUnderTheFinger);
  // The cub's speaker takes his skeleton and the pulse of his cloud, the same pair that `withPlea`
  // supplies for the foxes.
  auto& cub = root.add<C_TalkCollectBear>(SpeakerData{fleet.cub.f_GetSkelAnimation(), &promise.pulse});
  auto& foxes = root.add<C_TalkCollectAnimals>(withPlea(beach));
  // The braces are evaluated from left to right, so the litter is added to the scene before the
  // toys.
  auto& script = root.add<C_TalkCollectPlayer>({.mh_objItems = addLitter(root), .mh_objToys = addOnBeach(root, kToys)},
                                               FramingScriptData{ships}, ScriptData{cub, foxes, fleet.box});
  return root.add<C_TalkCollect>({.mc_Player = script, .mc_ShipsPool = &ships});
}

}  // namespace stage
