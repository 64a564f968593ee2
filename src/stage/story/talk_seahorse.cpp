/*
 * Builds a lagoon where the cub's ship meets a seahorse, and the two talk about a house. Each has
 * a cloud with the same house parts in it: the seahorse's shows them in ruins, the cub's shows
 * them put together. One function builds both clouds and only the table of places differs. The
 * script then joins the two speakers with the fleet's box.
 */
#include "story/seahorse/talk_seahorse.h"

#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/props/seahorse_house.h"
#include "stage/props/story.h"
#include "stage/scenes.h"

namespace stage {
namespace {

// Shared by the sea and the fleet's berth, so that the ship floats on the line where the water is
// drawn.
constexpr float kWaterline = -0.66f;
constexpr Vec2 kSeahorse{0.72f, -0.53f};

/// A rock that breaks the surface, with a coral on each shoulder.
void addReef(Object& root, Sorting sorting, Place place, std::string_view tall, std::string_view small) {
  Object& reef = addObject(root, "reef", place);
  addSprite(reef, tall, sorting, {.at = {-0.08f, 0.1f}, .scale = 0.8f});
  addSprite(reef, small, sorting, {.at = {0.16f, 0.08f}, .scale = 0.6f});
  addSprite(reef, "seahorse/lagoon/reef", sorting);
}

void addLagoon(Object& root) {
  addSea(root, {.horizon = 0, .waterline = kWaterline, .sun = Vec2{1.06f, 0.74f}});
  // The palms hang on their atoll and take on its scale and mirroring: on the second one 0.7
  // becomes 0.56.
  for (const Place place :
       {Place{.at = {0.68f, -0.08f}}, Place{.at = {-1.75f, -0.06f}, .scale = 0.8f, .mirrored = true}}) {
    Object& atoll = addSprite(root, "seahorse/lagoon/atoll", {Layer::Sea, 5}, place).object();
    addRig(atoll, "hubPalms", {Layer::Sea, 6}, {.at = {-0.16f, 0.05f}, .scale = 0.7f});
  }
  // Within the sea layer the reefs are ordered by distance: the small one higher up, at -0.35, has
  // order 15 and so lies behind those near -0.55 at 25.
  addReef(root, {Layer::Sea, 25}, {.at = {1.35f, -0.54f}, .scale = 0.9f}, "deep/coral2", "deep/coral1");
  addReef(root, {Layer::Sea, 25}, {.at = {-1.75f, -0.55f}, .mirrored = true}, "deep/coral1", "deep/coral2");
  addReef(root, {Layer::Sea, 15}, {.at = {2.05f, -0.35f}, .scale = 0.7f}, "deep/coral0", "deep/coral2");
  addReef(root, {Layer::Water, 25}, {.at = {1.2f, -1}, .scale = 0.9f, .mirrored = true}, "deep/coral0", "deep/coral1");
  addRig(root, "hubSeaStar", {Layer::Water, 26}, {.at = {1, -0.97f}, .scale = 0.7f});
}

/// The promised house in a cloud, with its parts at `places`, in the house's own units.
SpeakerData withHouseCloud(Skeleton& speaker, Object& parent, Place tip, const PerHousePart<Place>& places) {
  // The index is what joins a part's picture, its depth and its place, so `places` must list the
  // parts in the order of kHousePlan.
  const SpeechCloud cloud = addSpeechCloud(parent, tip);
  Object& house = addObject(cloud.inside, "house", {.at = {0, -0.14f}, .scale = 0.42f});
  for (size_t part = 0; part < kHousePartCount; ++part) {
    // The plan's order is added to the cloud's, so the parts overlap in the same way in both
    // clouds, and a part with a plan order above 0 is drawn in front of the cloud's base order.
    const Sorting depth{kInCloud.layer, kInCloud.order + kHousePlan[part].order};
    addSprite(house, promisedHousePictureName(part), depth, places[part]);
  }
  return {.mh_skelAnimation = speaker, .mc_TalkCloudScale = &cloud.pulse};
}

// One row for each house part, in the plan's order. These places are set by hand and do not follow
// the plan, so a part moved within the plan needs its row moved here too.
constexpr auto kInRuins = rowsOf<Place, kHousePartCount>({
    {.at = {-0.06f, 0.02f}, .angle = -12},
    {.at = {-0.36f, 0.04f}, .angle = 24},
    {.at = {0.34f, 0.06f}, .angle = -62},
    {.at = {0.16f, 0.44f}, .angle = -32},
    {.at = {-0.2f, 0.5f}},
    {.at = {0.1f, -0.06f}, .scale = 0.8f, .angle = 96},
});

// Takes just the foot of each piece from the plan and leaves scale and angle at their defaults, so
// the cub's cloud follows any change to the plan. The depth is not lost, as the cloud builder
// reads it from the plan itself.
PerHousePart<Place> mended() {
  PerHousePart<Place> places{};
  std::ranges::transform(kHousePlan, places.begin(), [](const HousePiece& piece) { return Place{.at = piece.foot}; });
  return places;
}

}  // namespace

SceneRoot& buildTalkSeahorse(Object& root) {
  addLagoon(root);
  const Fleet fleet = addFleet(root, {.at = {-0.5f, kWaterline}});
  auto& ships = addShipsPool<C_TalkSeahorseShipsPool>(fleet);
  Object& cub = fleet.cub.object();
  auto& bear = cub.add<C_TalkSeahorseBear>(withHouseCloud(
      fleet.cub.f_GetSkelAnimation(), cub, {.at = {0.26f, 0.6f}, .scale = 1.15f, .angle = -24}, mended()));

  Skeleton& seahorse = addRig(addBob(root, 0.012f, 1.5f), "seahorse", Layer::Passanger,
                              {.at = kSeahorse, .scale = 1.15f, .mirrored = true});
  // The cloud hangs on the root, 0.5 above the seahorse at (0.72, -0.03), and so neither bobs nor
  // turns with the mirrored rig. Moving kSeahorse moves both.
  auto& animal = seahorse.object().add<C_TalkSeahorseAnimal>(
      withHouseCloud(seahorse, root, {.at = kSeahorse + Vec2{0, 0.5f}, .scale = 1.3f}, kInRuins));

  auto& script = root.add<C_TalkSeahorsePlayer>({.mc_Bear = bear, .mc_Animal = animal, .mc_Box = fleet.box});
  return root.add<C_TalkSeahorse>({.mc_Player = script, .mc_ShipsPool = &ships});
}

}  // namespace stage
