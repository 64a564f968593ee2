/*
 * Builds a garden on the sea bed where the cub, swimming in its gear, meets the octopus at home.
 * There are no ships and no box: the scene root gets just a script with the two speakers.
 */
#include "story/octopus/talk_octopus_end.h"

#include "stage/props/coral_reef.h"
#include "stage/props/deep.h"
#include "stage/scenes.h"

namespace stage {
namespace {

/// The octopus's front garden.
void addHome(Object& root) {
  // Kelp and coral heads share this height, so they stand on one line of sand.
  constexpr float kGround = -0.77f;
  addDeep(root, {});
  addRig(addSway(root, 0.4f, 25), "farWhales", kFarInTheBlue, {.at = {0.15f, 0.72f}, .scale = 0.45f});
  addShoal(addSway(root, 0.15f, 9), {.at = {1.35f, 0.62f}, .mirrored = true});
  // Plants right of the centre are mirrored: those at -2.2 and -1.3 keep their shape and the one
  // at 1.3 is turned round.
  for (const float x : {-2.2f, -1.3f, 1.3f}) addKelp(root, {.at = {x, kGround}, .scale = 1.05f, .mirrored = x > 0});
  addCoralHead(root, CoralHead::tower, {.at = {-1.72f, kGround}}, 0);
  addCoralHead(root, CoralHead::mound, {.at = {-0.4f, kGround}, .scale = 0.6f}, 3);
  addCoralHead(root, CoralHead::mound, {.at = {1.8f, kGround}, .mirrored = true}, 1);
  addRig(root, "octopusHome", Layer::Background, {.at = {0.64f, -0.2f}, .scale = 0.8f});
  addRig(root, "gardenEels", Layer::Background, {.at = {-1, -0.9f}});
  addRig(addSway(root, 0.08f, 3), "fishClown", Layer::Background,
         {.at = {1.95f, 0.3f}, .scale = 0.6f, .mirrored = true});
}

}  // namespace

SceneRoot& buildTalkOctopusEnd(Object& root) {
  addHome(root);
  // The bob moves a parent object, so the rig keeps its own place and animation. The octopus gets
  // a negative height and another time, and the two do not rise together.
  Skeleton& cub = addRig(addBob(root, 0.025f, 1.7f), "cub", Layer::Bear, {.at = {-0.92f, -0.38f}}, "swim");
  cub.wear("gear");
  Skeleton& octopus = addRig(addBob(root, -0.02f, 2.1f), "octopus", Layer::Actors,
                             {.at = {-0.24f, -0.2f}, .scale = 0.95f, .mirrored = true});

  auto& script = root.add<C_TalkOctopusEndPlayer>(
      {.mc_Bear = root.add<C_TalkOctopusEndBear>({.mh_skelAnimation = cub}),
       .mc_Animal = root.add<Speaker>({.mh_skelAnimation = octopus}, Speaker::Role::other)});
  return root.add<C_TalkOctopusEnd>({.mc_Player = script});
}

}  // namespace stage
