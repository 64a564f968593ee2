/*
 * Builds the harbour where mother gives the cub a parcel to drag from the quay onto the ship.
 * Mother's object carries two components: a Speaker, through which the script lets her talk, and
 * the one that handles the drag. That second one and the help refer to each other, so a link
 * stands in for the help until both exist. The clouds of mother and cub take their pictures from
 * the looks of the voyage's box.
 */
#include "story/start/talk_start.h"

#include "stage/props/controls.h"
#include "stage/props/sea.h"
#include "stage/props/story.h"
#include "stage/scenes.h"
#include "stage/story/gift.h"

namespace stage {
namespace {

// The sea's waterline and the end of the quay both take their y from here, so ship, water and quay
// stay level when the berth is moved.
constexpr Berth kBerth{.at = {0.6f, -0.7f}, .scale = 0.92f, .tiltTime = 2.2f};
constexpr Vec2 kQuayEnd{-0.12f, kBerth.at.y};
constexpr float kStreet = -0.27f;  // where the houses stand
// Her shadow is placed with this too, so it stays at her feet and grows with her.
constexpr Place kMother{.at = {-0.92f, -0.4f}, .scale = 0.92f};
constexpr Place kParcel{.at = {-0.47f, -0.41f}, .scale = 1.2f};

// The town is drawn behind the parcel, which rests on `Layer::Background`.
constexpr Sorting kHouses{Layer::Background, -8};
// Lower orders lie further back: smoke at -9, houses at -8, the quay at -6 and the things on it at
// -4. The gaps leave room for more between them.
constexpr Sorting kQuay{Layer::Background, -6};
constexpr Sorting kOnQuay{Layer::Background, -4};

void addUpperTown(Object& root) {
  struct Piece {
    // A std::string, because the picture's path is joined to it with + and two plain character
    // pointers cannot be added.
    std::string name;
    Vec2 at;
  };
  const Piece pieces[]{
      {"trees", px(-610, -360)},   {"cypress", px(-566, -366)}, {"red", px(-520, -356)}, {"blue", px(-450, -334)},
      {"cypress", px(-390, -364)}, {"trees", px(-240, -346)},   {"red", px(-160, -332)}, {"blue", px(-90, -360)},
      {"tower", px(-26, -356)},    {"trees", px(70, -352)},     {"red", px(140, -310)},  {"cypress", px(186, -300)},
      {"blue", px(222, -256)},     {"trees", px(290, -242)},    {"red", px(318, -186)},  {"trees", px(610, -112)},
      {"trees", px(410, -50)},     {"tower", px(512, -52)},     {"blue", px(470, -24)},  {"red", px(560, -40)},
      {"blue", px(624, -18)},      {"cypress", px(672, -14)}};
  // The pieces are children of the hill and their pixel offsets count from its origin, so the
  // whole town moves with it.
  Object& hill = addSprite(root, "harbour/hill", {Layer::Sea, 5}, {.at = {-1, -0.12f}}).object();
  for (const auto& [name, at] : pieces) addSprite(hill, "harbour/upperTown/" + name, {Layer::Sea, 6}, {.at = at});
}

/// A hill with the upper town on it, and a breakwater across the bay.
void addBay(Object& root) {
  addSea(root, {.horizon = -0.02f, .waterline = kBerth.at.y, .current = 0.02f, .sun = Vec2{0.3f, 0.71f}});
  addUpperTown(root);
  addRig(root, "windmill", {Layer::Sea, 6}, {.at = {-0.06f, 0.19f}, .scale = 0.53f});
  addSprite(root, "harbour/breakwater", {Layer::Sea, 5}, {.at = {1.18f, -0.16f}});
  addSprite(addBob(root, 0.008f, 1.7f), "harbour/dinghy", {Layer::Sea, 15}, {.at = {2.02f, -0.485f}});
  addRig(root, "hubGull", {Layer::Water, 5}, {.at = {1.62f, -0.86f}, .scale = 0.75f});
  addRig(root, "hubPelican", {Layer::Water, 5}, {.at = {-1.52f, -0.88f}, .scale = 0.75f});
}

void addStreet(Object& root) {
  addSprite(root, "harbour/houses/bakery", kHouses, {.at = {-2.16f, kStreet}});
  addSprite(root, "harbour/houses/tall", kHouses, {.at = {-1.69f, kStreet}});
  addSprite(root, "harbour/houses/home", kHouses, {.at = {-1.21f, kStreet}});
  addSprite(root, "harbour/houses/shop", kHouses, {.at = {-0.68f, kStreet}});
  // Measured from the home's own position plus an offset in pixels. The smoke is not a child of
  // the house, so moving the home means changing the -1.21 here as well.
  addSmoke(root, Vec2{-1.21f, kStreet} + px(-72, -392), {Layer::Background, -9}, rgb(0xffffff, 0.7f));
  addSprite(root, "harbour/quay", kQuay, {.at = kQuayEnd});
  addSprite(root, "harbour/props/lamp", kOnQuay, {.at = {-0.25f, -0.33f}});
  addSprite(root, "harbour/props/cargo", kOnQuay, {.at = {-1.5f, -0.39f}});
  addRig(root, "hubCrab", kOnQuay, {.at = {-1.98f, -0.41f}, .scale = 0.55f});
  addSprite(root, "fx/shadow", kOnQuay, kMother);
}

/// A speaker whose cloud shows the `look` of the voyage's box.
SpeakerData withBoxCloud(Skeleton& speaker, Place tip, const char* BoxLook::*look) {
  // `look` is a pointer to a member and picks the same field, errand or answer, out of whichever
  // look is read. The cloud opens with the picture of the first look, and the next line adds the
  // pictures for that field, from which the speaker can choose.
  SpeakerData data = withCloud(speaker, speaker.object(), tip, kBoxLooks.front().*look);
  data.mm_talkCloudsBoxSpr = boxPictures(look);
  return data;
}

}  // namespace

SceneRoot& buildTalkStart(Object& root) {
  addBay(root);
  addStreet(root);

  // The ship comes without a box because the parcel is still on the quay. For the same reason the
  // script data further down names no box.
  const Fleet fleet = addFleet(root, kBerth, Cargo::none);
  for (const ShipData& ship : fleet.ships) addShipCollider(ship, "Player");
  auto& ships = addShipsPool<C_TalkStartShipsPool>(fleet);
  auto& cub = fleet.cub.object().add<C_TalkStartBear>(
      withBoxCloud(fleet.cub.f_GetSkelAnimation(), {.at = {0.05f, 0.72f}, .scale = 1.15f}, &BoxLook::answer));

  // Uses the same place as her shadow, which was already added with the street.
  Skeleton& mother = addRig(root, "mother", Layer::Middle, kMother);
  auto& voice = mother.object().add<Speaker>(
      withBoxCloud(mother, {.at = {0.22f, 0.76f}, .scale = 1.2f, .angle = -32}, &BoxLook::errand),
      Speaker::Role::other);

  // The point is kept apart from the parcel: the drag component and the hint both need the
  // starting place, even while the parcel is away from it.
  Object& boxPoint = addObject(root, "boxPoint", kParcel);
  C_Box& parcel = addGiftBox(boxPoint);
  makeDraggable(parcel);

  // Breaks the circle: mother's component is given the help, and the help's hint is given mother's
  // component. The link can be stored now but not followed before it is bound.
  auto help = Link<C_TalkStartHelp>::later();
  auto& momBear = mother.object().add<C_TalkStartMomBear>(
      {.mc_Box = parcel, .mh_objBoxPointTransf = boxPoint, .mc_TalkStartShipsPool = ships, .mc_TalkStartHelp = help},
      hopCurve());
  // The hand first shows as mother says what to do.
  help.bind(root.add<C_TalkStartHelp>(dragHint(momBear, placeOf(boxPoint), deckOf(ships), 7), addHand(root)));

  auto& player = root.add<C_TalkStartPlayer>({momBear}, ScriptData{.mc_Bear = cub, .mc_Animal = voice});
  // Follows the link to the help itself, so it has to come after the bind.
  return root.add<C_TalkStart>({momBear},
                               TalkSceneData{.mc_Player = player, .mc_ShipsPool = &ships, .mc_Help = &*help});
}

}  // namespace stage
