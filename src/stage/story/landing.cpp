/*
 * Builds what the endings have in common: the headland with its trees and water, the spot where
 * the gift is put down, the grandparent and the cub with their speech clouds, and the opened box.
 * Places and sorting come from the constants in the header, so pieces from different functions fit
 * together. Light and mood are passed in, which lets one landscape serve several hours of the day.
 * Most functions add objects under `root` and hand back what the scene's components must be wired
 * to.
 */
#include "stage/story/landing.h"

namespace stage {
namespace {

constexpr Vec2 kBoxPoint{0.66f, -0.55f};
// The orders build up the scene from the back: trees at -9, buildings at -8, ground at -6, shadows
// and fireflies at -4, all below the layer's 0, where a box rests.
constexpr Sorting kGround{Layer::Background, -6};
constexpr Sorting kOnGround{Layer::Background, -4};

void addTree(Object& root, Place place, Color light) {
  constexpr Sorting kBehindBuildings{kBuildings.layer, kBuildings.order - 1};
  constexpr Color kShade = rgb(0xc4dcd4);
  Object& tree = addObject(root, "tree", place);
  addSprite(tree, "ending/tree/trunk", kBehindBuildings).color = light;
  // Leaves and apples hang from a swaying child while the trunk stays on the tree itself and
  // stands still. The time grows with the scale, so a small tree sways faster: 2.6 at full size,
  // 1.95 at 0.75.
  Object& crown = addSway(tree, 0.006f, 2.6f * place.scale);
  for (const Vec2 at : {px(-92, -208), px(92, -204), px(0, -196)}) {
    // The inner leaves are mirrored and tinted darker, which gives the crown depth. The shade is
    // multiplied by the light, so it follows the hour as well.
    addSprite(crown, "ending/tree/leaves", kBehindBuildings, {.at = at, .mirrored = true}).color = light * kShade;
  }
  for (const Vec2 at : {px(0, -348), px(-84, -284), px(84, -288), px(0, -256)}) {
    addSprite(crown, "ending/tree/leaves", kBehindBuildings, {.at = at}).color = light;
  }
  for (const Vec2 at : {px(-106, -206), px(-56, -304), px(40, -366), px(114, -262), px(24, -196)}) {
    addSprite(crown, "ending/tree/apple", kBehindBuildings, {.at = at}).color = light;
  }
}

void addFireflies(Object& root) {
  root.addChild("fireflies", {1.35f, -0.2f})
      .add<Particles>({.picture = picture("fx/glow"),
                       .sorting = kOnGround,
                       .colors = {rgb(0xfff08a)},
                       .rate = 4,
                       .playsOnEnable = true,
                       .startsFull = true,
                       .area = {2, 0.6f},
                       .life = {2.5f, 4},
                       .speed = {0.02f, 0.06f},
                       .size = {0.16f, 0.28f},
                       .fadeIn = 0.4f,
                       .fadeOut = 0.4f});
}

/// Sun or moon glitters on the water below it.
void addGlitter(Object& root, float x) {
  root.addChild("glitter", {x, -0.38f})
      .add<Particles>({.picture = picture("fx/sparkle"),
                       .sorting = {Layer::Sea, 50},
                       .colors = {rgb(0xfff6c8)},
                       .rate = 12,
                       .playsOnEnable = true,
                       .startsFull = true,
                       .area = {0.5f, 0.5f},
                       .size = {0.25f, 0.55f},
                       .fadeIn = 0.5f,
                       .fadeOut = 0.5f});
}

}  // namespace

void addHeadland(Object& root, Mood mood, Vec2 sun, Color light) {
  // Sea, headland and ship all take their height from `kLandingBerth`, so moving the berth up or
  // down keeps them together. The sea gets the mood instead of `light`, and isn't tinted below.
  addSea(root, {.mood = mood, .horizon = -0.12f, .waterline = kLandingBerth.at.y, .current = 0.02f, .sun = sun});
  addTree(root, {.at = {2.16f, -0.25f}, .scale = 0.75f, .mirrored = true}, light);
  addTree(root, {.at = {1.66f, -0.27f}}, light);
  // The pieces are created while the list is built, and the loop then only tints them.
  for (Sprite* piece : {&addSprite(root, "ending/headland", kGround, {.at = {0, kLandingBerth.at.y}}),
                        &addSprite(addBob(root, 0.006f, 1.9f), "harbour/dinghy", {Layer::Sea, 15},
                                   {.at = {-1.56f, -0.55f}, .scale = 0.8f}),
                        &addSprite(root, "hub/island5", {Layer::Sea, 5}, {.at = {-2.02f, -0.2f}, .scale = 0.6f})}) {
    piece->color = light;
  }
  addSprite(root, "fx/shadow", kOnGround, {.at = kOnTheJetty, .scale = 0.9f});
  addGlitter(root, sun.x);
  // Fireflies come out in every mood except day.
  if (mood != Mood::day) addFireflies(root);
}

Object& addBoxPoint(Object& root, const Fleet& fleet, std::string dropTag) {
  constexpr float kBoxScale = 1.3f;  // on deck, since the ship is drawn small here
  // Done for all ships, since any of them may turn out to be the current one. With the berth's
  // scale of 0.8 the box comes to 1.3 * 0.8 = 1.04.
  for (const ShipData& ship : fleet.ships) ship.mh_boxSpot.setLocalScale(flatScale(kBoxScale));
  makeDraggable(*fleet.box);
  // Much larger than the box point. Around (0.4, -0.2) it spans about -0.15 to 0.95 across and
  // -0.78 to 0.38 up, which takes in both `kBoxPoint` and `kOnTheJetty` but not the berth at x =
  // -0.74.
  addCollider(root.addChild("receiver", {0.4f, -0.2f}), std::move(dropTag), Box{.size = {1.1f, 1.15f}});
  return addObject(root, "boxPoint", {.at = kBoxPoint, .scale = 1.4f});
}

Speaker& addGrandparent(Object& root, std::string_view rigName, std::string_view said) {
  Skeleton& bear = addRig(root, rigName, Layer::Middle, {.at = kOnTheJetty, .scale = 0.85f, .mirrored = true});
  // Given in the root's units, because the cloud hangs from `root` and not from the bear. The
  // bear's mirroring and scale thus leave the cloud alone. The tip ends up at (0, 0.26).
  const Place tip{.at = kOnTheJetty + Vec2{-0.14f, 0.76f}, .scale = 1.1f, .angle = 18};
  return bear.object().add<Speaker>(withCloud(bear, root, tip, said), Speaker::Role::other);
}

SpeakerData cubSaying(const Landing& landing, std::string_view said) {
  const Bear& cub = landing.fleet.cub;
  // Here the cloud hangs from the cub, so the place is relative to him and the cloud goes where he
  // goes.
  return withCloud(cub.f_GetSkelAnimation(), cub.object(), {.at = {0.08f, 0.72f}, .scale = 1.25f}, said);
}

// One burst of 36 with no steady rate. `heading` is the range of directions in degrees, so the
// caller decides how wide the sparks fan out.
Particles& addSparks(Object& parent, Vec2 at, Range heading) {
  return parent.addChild("sparks", at)
      .add<Particles>({.picture = picture("fx/sparkle"),
                       .sorting = {Layer::FrontalEnvironment, 11},
                       .colors = {kWhite, rgb(0xffd93b), rgb(0xff8fc0), rgb(0x8ff0ff)},
                       .burst = 36,
                       .area = {0.3f, 0.2f},
                       .life = {0.7f, 1.3f},
                       .speed = {0.4f, 1.5f},
                       .heading = heading,
                       .size = {0.7f, 1.5f},
                       .endSize = 0.3f,
                       .gravity = 0.7f,
                       .drag = 2});
}

FinaleData addOpenedBox(Object& root, const std::string& sheet) {
  // Stands at the same point as the one from `addBoxPoint`, so the opened box appears where the
  // gift was put down.
  Object& box = root.addChild("openedBox", kBoxPoint);
  addSprite(box, "fx/shadow", kOnGround, {.scale = 1.3f});
  addSprite(box, "fx/glow", kOnGround, {.at = {0, 0.2f}, .scale = 2.7f}).color = rgb(0xfff3b0, 0.7f);
  // Back and front are separate sprites with orders 1 and 3, so that contents at order 2 look as
  // if they lie inside. Twinkles and sparks at order 11 pass in front of all of it.
  addSprite(box, sheet + "/back", kBoxBack);
  addSprite(box, sheet + "/front", kBoxFront);
  addTwinkles(box, {0, 0.26f}, {0.44f, 0.24f});
  return {.mh_objOpenedBox = box, .mh_objSparks = addSparks(box, {0, 0.16f}, {10, 170})};
}

}  // namespace stage
