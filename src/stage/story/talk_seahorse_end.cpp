/*
 * Builds the sea bed where the cub in the bathyscaphe and the seahorse are together at the plot of
 * the new house. The vessel's crew supplies the cub for the script and the propeller for the scene
 * root. The house is a component on its plot that holds the pieces and the pictures for each
 * design.
 */
#include "story/seahorse/talk_seahorse_end.h"

#include "stage/props/bathyscaphe.h"
#include "stage/props/claw.h"
#include "stage/props/deep.h"
#include "stage/props/seahorse_house.h"
#include "stage/scenes.h"

namespace stage {
namespace {

void addScenery(Object& root) {
  addDeep(root, {.sand = -0.6f});
  addSprite(root, "deep/coral0", Layer::Middle, {.at = {-1.05f, -0.97f}});
  addSprite(root, "deep/coral1", Layer::Middle, {.at = {1.25f, -0.98f}, .scale = 0.8f});
  // The neighbours have come to look.
  addRig(addBob(root, 0.04f, 2.2f), "fishClown", Layer::Background,
         {.at = {0.95f, 0.66f}, .scale = 0.6f, .mirrored = true});
  addRig(addBob(root, 0.03f, 2.8f), "fishPuffer", Layer::Background, {.at = {0.35f, 0.55f}, .scale = 0.55f});
  addRig(addSway(root, 0.1f, 4), "fishAngel", Layer::Background, {.at = {-2, 0.1f}, .scale = 0.6f});
  addRig(root, "fishGold", Layer::Background, {.at = {2.02f, 0.15f}, .scale = 0.6f, .mirrored = true});
}

C_TalkSeahorseEndHouse& addHouse(Object& root) {
  Object& plot = addHousePlot(root, {.at = {0.58f, -0.66f}, .scale = 1.3f});
  // Starts with empty fields, which the two loops then fill.
  TalkSeahorseEndHouseData house{};
  // Piece i goes into slot i, the same part numbering that the pictures use.
  for (size_t part = 0; part < kHousePartCount; ++part) house.mmh_houseParts[part] = &addHousePiece(plot, part);
  // Each row pairs a design with the field that holds its pictures, so the table decides what is
  // filled. A design without a row would leave its field empty.
  for (const auto& [type, pictures] : kHouseDesignPictures) house.*pictures = housePictures(type);
  return plot.add<C_TalkSeahorseEndHouse>(house);
}

}  // namespace

SceneRoot& buildTalkSeahorseEnd(Object& root) {
  addScenery(root);
  // The bob moves a parent of the vessel, so the crew and the claw, which are added to the vessel,
  // rise and sink with it by 0.02.
  Object& vessel = addObject(addBob(root, 0.02f, 2), "bathyscaphe", {.at = {-0.76f, 0.03f}, .scale = 1.25f});
  const Bathyscaphe crew = furnishBathyscaphe(vessel);
  addClaw(vessel, kUnderBathyscaphe);
  Skeleton& seahorse = addRig(root, "seahorse", Layer::Actors, {.at = {-0.2f, -0.48f}, .mirrored = true});

  auto& script = root.add<C_TalkSeahorseEndPlayer>(
      {.mc_Bear = crew.cub.object().add<C_TalkSeahorseEndBear>({.mh_skelAnimation = crew.cub}),
       .mc_Animal = seahorse.object().add<Speaker>({.mh_skelAnimation = seahorse}, Speaker::Role::other)});
  // The braces are evaluated in order and after the script is made, so the house is the last thing
  // built. Nothing earlier refers to it.
  return root.add<C_TalkSeahorseEnd>(
      {.mc_TalkSeahorseEngine = crew.propeller, .mc_TalkSeahorseEndHouse = addHouse(root)},
      TalkSceneData{.mc_Player = script});
}

}  // namespace stage
