/*
 * Builds a coral lagoon where the cub's ship lies near an old quay and a crying octopus. Both
 * speakers get a cloud with a picture of its own, and the script joins them with the fleet's box.
 * Nothing here is dragged, so the scene root holds just the script and the ships pool.
 */
#include "story/octopus/talk_octopus.h"

#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/props/story.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr Berth kBerth{.at = {-0.56f, -0.62f}, .scale = 0.95f};
constexpr Vec2 kQuay{0.3f, -0.64f};  // its seaward end, on the waterline
// Measured from the quay so that the octopus moves along with it: 0.3 + 0.42 and -0.64 + 0.47 give
// (0.72, -0.17).
constexpr Vec2 kOctopus = kQuay + Vec2{0.42f, 0.47f};

/// An old quay in a coral lagoon, with a signpost that points every way but home.
void addLagoon(Object& root) {
  addSea(root, {.waterline = kBerth.at.y, .sun = Vec2{1.1f, 0.73f}});
  addSprite(root, "hub/island5", {Layer::Sea, 5}, {.at = {0.24f, -0.08f}, .scale = 0.38f});
  addSprite(root, "hub/island0", {Layer::Sea, 5}, {.at = {-1.55f, -0.09f}, .scale = 0.4f});
  addRig(root, "hubPalms", {Layer::Sea, 6}, {.at = {-1.55f, -0.045f}, .scale = 0.4f});
  addRig(addSway(root, 0.12f, 6), "hubTurtle", {Layer::Water, 5}, {.at = {0.2f, -0.84f}, .scale = 0.7f});
  addSprite(root, "hub/island2", {Layer::Sea, 5}, {.at = {2.06f, -0.09f}, .scale = 0.44f});

  Object& quay = root.addChild("quay", kQuay);
  // The pieces stand 400 pixels apart, converted to scene units, so the three start at 0, 400 and
  // 800 pixels from the seaward end.
  const float span = px(400, 0).x;
  for (const float x : {0.0f, span, 2 * span}) addSprite(quay, "octopus/quay", {Layer::Middle, 1}, {.at = {x, 0}});
  // With no order of its own it is drawn behind the planks, which are at 1 and cover its foot.
  addSprite(quay, "octopus/signpost", Layer::Middle, {.at = {0.86f, 0.26f}});
  addRig(quay, "hubCrab", {Layer::Middle, 2}, {.at = {1.28f, 0.27f}, .scale = 0.7f});
  addSprite(quay, "deep/shell", {Layer::Middle, 2}, {.at = {1.7f, 0.27f}, .scale = 0.8f});
}

}  // namespace

SceneRoot& buildTalkOctopus(Object& root) {
  addLagoon(root);
  const Fleet fleet = addFleet(root, kBerth);
  Object& cub = fleet.cub.object();
  Skeleton& octopus = addRig(root, "octopus", Layer::Actors, {.at = kOctopus, .mirrored = true}, "cry");
  // In scene units, because the cloud is hung on the root. That keeps it clear of the octopus's
  // mirroring; it has to be derived from the same position to stay above the head.
  const Place overTheOctopus{.at = kOctopus + Vec2{-0.08f, 0.38f}, .angle = 10};

  auto& script = root.add<C_TalkOctopusPlayer>(
      {.mc_Bear = cub.add<C_TalkOctopusBear>(
           withCloud(fleet.cub.f_GetSkelAnimation(), cub, kOverTheCub, "octopus/clouds/dodge")),
       .mc_Animal = root.add<C_TalkOctopusAnimal>(withCloud(octopus, root, overTheOctopus, "octopus/clouds/lost")),
       .mc_Box = fleet.box});
  return root.add<C_TalkOctopus>({.mc_Player = script, .mc_ShipsPool = &addShipsPool<C_TalkOctopusShipsPool>(fleet)});
}

}  // namespace stage
