/*
 * Builds the trouble that waits at each stop of the voyage: a marker object with one or two
 * variants below it. A variant's builder makes an inactive child, fills it with sprites, rigs and
 * often a wish cloud, and then attaches the component that runs it, which may take references to
 * those parts. `kMarkers` lists the builders by stop type, and `markerTemplates` turns each row
 * into a template that runs them and hands the results to one `C_SeaGameType`.
 */
#include "shell/voyage/variants.h"
#include "stage/props/fleet.h"
#include "stage/props/seahorse_house.h"
#include "stage/props/story.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

// These three share a layer, so the order alone puts land behind a figure and a figure behind what
// it holds or floats in.
constexpr Sorting kGround{Layer::Middle, 0};
constexpr Sorting kFigure{Layer::Middle, 1};
constexpr Sorting kBeforeFigure{Layer::Middle, 2};
constexpr float kShore = -0.48f;  // the waterline of what stands just behind the ship
// It is 0.08 above `kShore`, so whoever is placed here has their feet on the land and not at its
// waterline.
constexpr float kStand = -0.4f;   // the top of an islet or a rock there

// A variant starts inactive, so a freshly built marker shows none of its scenes until one is
// switched on.
Object& addVariant(Object& marker, std::string name) {
  Object& variant = marker.addChild(std::move(name));
  variant.setActive(false);
  return variant;
}

SpeechCloud addWishCloud(Object& variant, Vec2 tip) {
  return addSpeechCloud(variant, {.at = tip, .scale = 0.9f}, true);
}

/// A speech cloud that shows what is wanted.
Sprite& addWish(Object& variant, Vec2 tip, std::string_view pictureName) {
  return addCloudPicture(addWishCloud(variant, tip), pictureName);
}

/// The seahorse's house, with every part knocked out of true.
void addTumbledHouse(const SpeechCloud& cloud) {
  // Angles go by part index, so they must keep the order of `kHousePlan`: part 2 leans by -24
  // degrees.
  constexpr auto kLean = rowsOf<float, kHousePartCount>({-6, 20, -24, -22, 0, -8});  // degrees
  Object& house = addObject(cloud.inside, "house", {.at = {-0.02f, -0.125f}, .scale = 0.36f});
  for (size_t part = 0; part < kHousePartCount; ++part) {
    const HousePiece& piece = kHousePlan[part];
    // The plan's order is added to that of the cloud's inside, which keeps the parts sorted among
    // themselves and in front of the cloud. Feet are spread upwards by a fifth, so one at a height
    // of 0.5 goes to 0.6 and gaps open between the parts.
    addSprite(house, promisedHousePictureName(part), {kInCloud.layer, kInCloud.order + piece.order},
              {.at = piece.foot * Vec2{1, 1.2f}, .angle = kLean[part]});
  }
}

/// A rock with corals, behind one who has come up from the sea bed.
void addCoralRock(Object& variant, Place place) {
  constexpr Sorting kBehind{Layer::Sea, 25};
  // The rock and both corals hang from one object, so `place` moves, scales and mirrors them
  // together. They take orders 25 to 27 of the sea layer.
  Object& reef = addObject(variant, "reef", place);
  addSprite(reef, "hub/rock", kBehind);
  addSprite(reef, "deep/coral2", {kBehind.layer, kBehind.order + 1}, {.at = {0.08f, 0.08f}, .scale = 0.7f});
  addSprite(reef, "deep/coral1", {kBehind.layer, kBehind.order + 2}, {.at = {-0.1f, 0.07f}, .scale = 0.5f});
}

// The cloud starts with the first look of the box, while the data also carries the list of deck
// pictures, so that the component can change what the cloud shows.
RobbersData wishForTheBox(Object& variant, Vec2 tip) {
  return {.mh_objTalkCloudSprRend = addWish(variant, tip, kBoxLooks.front().onDeck),
          .mm_talkClouds = boxPictures(&BoxLook::onDeck)};
}

// Adds a rig for every passenger type, all at the same place, where they would overlap if several
// were shown at once. The index is the value of `PassangerType`, so a lookup by type finds the
// right rig.
MarkerAnimals addAnimals(Object& variant, Place place, std::string_view animation) {
  MarkerAnimals animals{};
  for (size_t i = 0; i < kPassangerCount; ++i) {
    animals[i] = &addRig(variant, rigOf(static_cast<PassangerType>(i)), kFigure, place, animation).object();
  }
  return animals;
}

SeaMarker& addLost(Object& marker) {
  Object& lost = addVariant(marker, "lost");
  addSprite(lost, "hub/islet", kGround, {.at = {0, kShore}, .scale = 0.85f});
  addWish(lost, {0.04f, 0.12f}, "village/thoughts/lost");
  return lost.add<C_SeaLost>({.mmh_objAnimals = addAnimals(lost, {.at = {0, kStand}}, "talk_sad")});
}

// The animals are built at the variant's origin, and three empty children mark places in the water
// around the capsized boat. The number of points is tied to the size of `AnimalTrio`, not to the
// number of passenger types: if the trio grows, a point has to be added here.
SeaMarker& addDrown(Object& marker) {
  Object& drown = addVariant(marker, "drown");
  addSprite(addBob(drown, 0.01f, 1.6f), "drown/capsized", {Layer::Sea, 5}, {.at = {0.05f, 0}, .scale = 0.9f});
  return drown.add<C_SeaDrown>(
      {.mmh_objAnimals = addAnimals(drown, {.scale = 0.85f}, "inWater1"),
       .mmh_objPoints = rowsOf<Object*, std::tuple_size_v<AnimalTrio>>({&drown.addChild("water", {-0.32f, -0.29f}),
                                                                        &drown.addChild("water", {-0.05f, -0.53f}),
                                                                        &drown.addChild("water", {0.24f, -0.31f})})});
}

SeaMarker& addSeahorse(Object& marker) {
  Object& seahorse = addVariant(marker, "seahorse");
  // The seahorse alone hangs from the bobbing object. The reef is added to the variant itself and
  // stays still, as a rock should.
  addRig(addBob(seahorse, 0.015f, 1.3f), "seahorse", kFigure, {.at = {0, -0.46f}, .mirrored = true}, "cry");
  addCoralRock(seahorse, {.at = {0.27f, -0.47f}, .scale = 0.8f});
  addTumbledHouse(addWishCloud(seahorse, {0.02f, -0.02f}));
  return seahorse.add<C_SeaSeahorse>();
}

SeaMarker& addCrabs(Object& marker) {
  Object& crabs = addVariant(marker, "crabs");
  // This rock and its crab are in the sea layer, further back than the rock below, whose two crabs
  // stand on either side of its middle.
  addSprite(crabs, "hub/rock", {Layer::Sea, 15}, {.at = {0.05f, -0.25f}});
  addRig(crabs, "crab", {Layer::Sea, 16}, {.at = {0.05f, -0.07f}, .scale = 0.85f}, "attack2");
  addSprite(crabs, "hub/rock", kGround, {.at = {0.03f, -0.52f}, .scale = 1.15f});
  addRig(crabs, "crab_orange", kFigure, {.at = {-0.13f, -0.35f}, .scale = 0.65f});
  addRig(crabs, "crab_purple", kFigure, {.at = {0.21f, -0.35f}, .scale = 0.65f});
  return crabs.add<C_SeaCrabs>(wishForTheBox(crabs, {0.05f, 0.13f}));
}

SeaMarker& addPirates(Object& marker) {
  Object& pirates = addVariant(marker, "pirates");
  // Everything afloat shares this scale of 0.8. The ship bobs inside it, but the wash does not, so
  // the water keeps its level while the hull rises and falls.
  Object& afloat = addObject(pirates, "afloat", {.at = {0, -0.46f}, .scale = 0.8f});
  Skeleton& ship = addRig(addBob(afloat, 0.012f, 1.4f), "pirateShip", kFigure);
  // As a child of the ship the cannon bobs with it. It is placed at the ship's bone but sorted
  // behind the hull.
  addRig(ship.object(), "pirateCannon", kGround, {.at = ship.bonePosition("cannon"), .scale = 0.8f});
  // The waves wash within a tiny frame, so that their jump back to the middle is too small to see.
  constexpr float kWash = 0.06f;
  // The component moves `waves` inside the tiny frame, so a shift of 1 there is 0.06 in `afloat`
  // and 0.048 in the variant.
  Object& waves = addObject(afloat, "wash", {.at = {0, -0.03f}, .scale = kWash}).addChild("waves");
  // Dividing by `kWash` undoes the frame's scale: 0.85 / 0.06 is about 14.17, and times 0.06 it is
  // 0.85 again. Change the frame and the picture keeps its size.
  addSprite(waves, "hub/wake", kBeforeFigure, {.scale = 0.85f / kWash});
  return pirates.add<C_SeaPirates>({.mh_objWavesTransf = waves}, wishForTheBox(pirates, {0.12f, 0.17f}));
}

SeaMarker& addFishing(Object& marker) {
  Object& fishing = addVariant(marker, "fishing");
  addSprite(fishing, "hub/islet", kGround, {.at = {0, kShore}, .scale = 0.9f});
  addRig(fishing, "panda", kFigure, {.at = {0.1f, kStand}, .scale = 0.85f, .mirrored = true}, "cry1");
  addWish(fishing, {0.08f, 0.17f}, "fishing/bucketFull");
  // The marker always shows the second bucket, and it is the empty one that tells the trouble.
  return fishing.add<C_SeaFishing>(
      {.mh_objBucketSprRend = addBlankSprite(fishing, "bucket", kBeforeFigure, {.at = {-0.2f, -0.43f}, .scale = 0.7f}),
       .mm_bucketSprites = std::to_array({&picture("fishing/bucketFull"), &picture("fishing/bucketEmpty")})});
}

SeaMarker& addCollect(Object& marker) {
  Object& collect = addVariant(marker, "collect");
  addSprite(collect, "hub/islet", kGround, {.at = {0, kShore}, .scale = 0.9f});
  addRig(collect, "foxes", kFigure, {.at = {0, kStand}, .scale = 0.85f}, "cry");
  addWish(collect, {0, 0.12f}, "collect/items/bunny");
  // Each piece gets its own bobbing object and its own time, so that the three do not rise and
  // fall in step.
  const auto addFlotsam = [&collect](const char* name, float x, float angle, float bobTime) {
    addSprite(addBob(collect, 0.012f, bobTime), name, {Layer::Water, 5}, {{x, -0.79f}, 0.8f, angle});
  };
  addFlotsam("collect/trash/boot", -0.4f, 15, 1.1f);
  addFlotsam("collect/items/ball", -0.08f, 0, 1.4f);
  addFlotsam("collect/trash/bottle", 0.24f, -10, 1.25f);
  return collect.add<C_SeaCollect>();
}

/// Dark clouds that gather over the marker and on to the edge of the widest screen.
void addOvercast(Object& variant) {
  for (const Place& cloud : {Place{{0.1f, 0.66f}, 1.3f}, Place{{0.75f, 0.74f}, 1.6f}, Place{{1.35f, 0.6f}, 1.4f},
                             Place{{0.65f, 0.44f}, 1.2f}}) {
    // The last argument grows with the cloud, from 1.8 for the smallest (1.2) to 2.4 for the
    // largest (1.6), so the four do not sway in step.
    addSprite(addSway(variant, 0.03f, 1.5f * cloud.scale), "sea/cloud0_storm", Layer::Background, cloud);
  }
}

SeaMarker& addStorm(Object& marker) {
  Object& storm = addVariant(marker, "storm");
  addOvercast(storm);
  // This smaller cloud is mere scenery. The one in front of it, added last, is the skeleton that
  // the component gets.
  addRig(storm, "stormCloud", kGround, {.at = {0.95f, 0.42f}, .scale = 0.75f});
  // A heading of 270 would be straight down, so the drops slant slightly to the left. At these
  // speeds and lifetimes a drop falls between 0.6 and 1.05 units before it is gone.
  storm.addChild("rain", {0.55f, 0.4f})
      .add<Particles>({.picture = picture("fx/drop"),
                       .sorting = {Layer::Background, -1},
                       .colors = {rgb(0x3f7fe0)},
                       .rate = 45,
                       .playsOnEnable = true,
                       .area = {1.7f, 0.1f},
                       .life = {0.5f, 0.7f},
                       .speed = {1.2f, 1.5f},
                       .heading = {255, 258},
                       .size = {1.1f, 1.6f}});
  return storm.add<C_SeaStorm>({.mh_skeletonAnimation = addRig(storm, "stormCloud", kFigure, {.at = {-0.08f, 0.34f}})});
}

SeaMarker& addTornado(Object& marker) {
  Object& tornado = addVariant(marker, "tornado");
  addOvercast(tornado);
  // The sway is on a parent object, so it adds to the rig's own animation without disturbing it.
  addRig(addSway(tornado, 0.04f, 1.2f), "tornado", kFigure, {.at = {-0.03f, kShore}, .scale = 0.8f});
  return tornado.add<C_SeaTornado>();
}

SeaMarker& addOctopus(Object& marker) {
  Object& octopus = addVariant(marker, "octopus");
  addRig(addBob(octopus, 0.015f, 1.5f), "octopus", kFigure, {.at = {0, -0.46f}}, "cry");
  addCoralRock(octopus, {.at = {0.5f, -0.44f}, .scale = 0.8f, .mirrored = true});
  addWish(octopus, {0.02f, -0.08f}, "octopus/clouds/lost");
  return octopus.add<C_SeaOctopus>();
}

using AddVariant = SeaMarker& (*)(Object& marker);

struct Marker {
  StopType type;
  std::array<AddVariant, 2> variants;  // the second is null for a type that has one
};

// A row with one builder leaves the second pointer null. To add a variant, write its builder, put
// it here and extend `kVariants` too, or the check below fails to compile.
constexpr std::array<Marker, kStopCount> kMarkers{{
    {StopType::LostOrDrown, {addLost, addDrown}},
    {StopType::Seahorse, {addSeahorse}},
    {StopType::CrabsOrPirates, {addCrabs, addPirates}},
    {StopType::FishingOrCollect, {addFishing, addCollect}},
    {StopType::StormOrTornado, {addStorm, addTornado}},
    {StopType::Octopus, {addOctopus}},
}};
// `markerTemplates` drops the type and keeps just the row's position, so a row out of order would
// put the wrong trouble at a stop.
static_assert(isInEnumOrder(kMarkers, &Marker::type));

/// Whether each marker can show every variant of its stop, and no other.
constexpr bool showsEachVariant(const std::array<Marker, kStopCount>& markers) {
  for (size_t type = 0; type < kStopCount; ++type) {
    const auto [first, second] = markers[type].variants;
    // The first builder must exist, and the second must exist exactly when `kVariants` has a
    // second variant. A lone `addOctopus` passes if the octopus row there has no second, and fails
    // if it has one.
    if (!first || (second != nullptr) != kVariants[type].second.has_value()) return false;
  }
  return true;
}
static_assert(showsEachVariant(kMarkers));

}  // namespace

std::array<Template<C_SeaGameType>, kStopCount> markerTemplates() {
  std::array<Template<C_SeaGameType>, kStopCount> templates;
  std::ranges::transform(kMarkers, templates.begin(), [](const Marker& row) -> Template<C_SeaGameType> {
    // The row is captured by value, so a template holds its own copy of the builder pointers.
    return [row](Object& marker) -> C_SeaGameType& {
      std::vector<SeaMarker*> games;
      // Builders run in table order and a null one is skipped, so the list holds one or two games,
      // and a game's index is that of its variant.
      for (const AddVariant add : row.variants) {
        if (add) games.push_back(&add(marker));
      }
      return marker.add<C_SeaGameType>({.mmh_objGames = games});
    };
  });
  return templates;
}

}  // namespace stage
