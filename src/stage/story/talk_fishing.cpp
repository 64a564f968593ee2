/*
 * Builds a bamboo jetty on the near shore, with the cub's ship at its berth and a panda beside a
 * bucket. Cub and panda each get a speaker component with a cloud, and the script ties them to the
 * ships, the fleet's box and the bucket's pictures.
 */
#include "story/fishing/talk_fishing.h"

#include "stage/props/shores.h"
#include "stage/props/story.h"
#include "stage/scenes.h"

namespace stage {
namespace {

void addLilies(Object& root) {
  constexpr Place kLilies[]{{.at = {-1.05f, -0.76f}},
                            {.at = {-0.42f, -0.9f}, .scale = 0.85f, .mirrored = true},
                            {.at = {-1.85f, -0.7f}, .scale = 0.8f, .mirrored = true},
                            {.at = {1.6f, -0.9f}}};
  // The loop adds 0.2 before it uses the value, so the four lilies get 1.7, 1.9, 2.1 and 2.3.
  float bobTime = 1.5f;  // each has its own, so that they bob out of step
  for (const Place& lily : kLilies)
    addSprite(addBob(root, 0.008f, bobTime += 0.2f), "fishing/lily", Layer::Actors, lily);
}

}  // namespace

SceneRoot& buildTalkFishing(Object& root) {
  addSea(root, kNearSea);
  addSprite(root, "hub/island2", {Layer::Sea, 5}, {.at = {1.55f, -0.1f}, .scale = 0.7f, .mirrored = true});
  addLilies(root);
  const BambooJetty jetty = addBambooJetty(root, kNearShore);
  const Fleet fleet = addFleet(root, kNearBerth);
  // The function passed in makes the component for each ship, here one that leads back to the hub.
  // Its return type is spelled out because a deduced one would be a value, not a reference to the
  // ship in the scene.
  auto& ships = addShipsPool<C_TalkFishingShipsPool>(fleet, [](const ShipData& ship) -> Ship& {
    return ship.mh_objParent.add<C_TalkFishingShip>(ship, FramingScript::kBackToHub);
  });

  const SpeechCloud promise = addTapCloud(fleet.cub);
  addRig(promise.inside, "fishClown", kInCloud, kUnderTheFinger);
  auto& cub = root.add<C_TalkFishingBear>(SpeakerData{fleet.cub.f_GetSkelAnimation(), &promise.pulse});
  auto& panda = root.add<C_TalkFishingPanda>(
      withCloud(jetty.panda, jetty.panda.object(), {.at = px(135, -262), .angle = -24}, "fishing/bucketFull"));
  // The pictures go in as empty, then full, and their addresses are kept, so they must outlive the
  // scene.
  auto& script = root.add<C_TalkFishingPlayer>(
      {.mm_bucketSpr = std::to_array({&picture("fishing/bucketEmpty"), &picture("fishing/bucketFull")}),
       .mh_objBucketSprRend = jetty.bucket},
      FramingScriptData{ships}, ScriptData{cub, panda, fleet.box});
  return root.add<C_TalkFishing>({.mc_Player = script, .mc_ShipsPool = &ships});
}

}  // namespace stage
