/*
 * Makes the small sights of sea and sky and strings some of them out along the voyage. The single
 * builders fix a picture's depth and motion and leave its place to the caller, so other scenes can
 * use them too. `addFarSights` hangs them from two parallax objects that follow the lanes at a
 * fraction of their pace, and returns the sprites in two groups, which `addHubSky` adds to the
 * clouds and waves that change at dusk.
 */
#include "shell/voyage/parallax.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

// With a share of 0.15, lanes that move by 10 units take this object along by 1.5.
Object& addDistance(Object& root, const Object& lanes, float share) {
  return root.addChild("distance").add<Parallax>({.leader = lanes, .share = share}).object();
}

}  // namespace

Sprite& addRainbow(Object& parent, Place place) {
  return addSprite(parent, "hub/passing/rainbow", {Layer::Sky, 1}, place);
}

Sprite& addAirBalloon(Object& parent, Place place) {
  return addSprite(addBob(parent, 0.025f, 3), "hub/passing/airBalloon", {Layer::Sky, 5}, place);
}

Sprite& addYacht(Object& parent, Place place) {
  return addSprite(addBob(parent, 0.003f, 1.3f), "hub/passing/yacht", {Layer::Sea, 1}, place);
}

void addShoal(Object& parent, Vec2 at) {
  static constexpr Place kFish[]{{{0, 0}, 1.2f},
                                 {{-0.17f, 0.025f}, 0.9f},
                                 {{-0.22f, -0.035f}, 1},
                                 {{-0.37f, 0.005f}, 0.8f},
                                 {{-0.48f, -0.035f}, 0.7f}};
  Object& shoal = parent.addChild("shoal", at);
  // The first fish leads at the shoal's origin and the rest trail to its left. A fish's scale also
  // goes to its sway, so that they do not move as one.
  for (const Place& fish : kFish) {
    addSprite(addSway(shoal, 0.025f, fish.scale), "hub/passing/fishShadow", {Layer::Water, 1}, fish);
  }
}

void addGlints(Object& parent, float horizon) {
  // The area is 0.34 high about a point 0.2 below the horizon, so no sparkle starts nearer to the
  // horizon than 0.03.
  parent.addChild("glints", {0, horizon - 0.2f})
      .add<Particles>({.picture = picture("fx/sparkle"),
                       .sorting = {Layer::Sea, 11},
                       .rate = 7,
                       .playsOnEnable = true,
                       .startsFull = true,
                       .area = {2 * kWidestEdge, 0.34f},
                       .life = {0.7f, 1.1f},
                       .size = {0.3f, 0.6f},
                       .fadeIn = 0.5f,
                       .fadeOut = 0.5f});
}

// The further off a thing is, the less of the voyage's length it has to cover.
FarSights addFarSights(Object& root, const Object& lanes) {
  // The same share as the hills have, so the sky's sights keep level with them.
  Object& sky = addDistance(root, lanes, 0.15f);
  Object& offing = addDistance(root, lanes, 0.4f);
  FarSights sights{.inTheSky = {&addRainbow(sky, {.at = {3.2f, kHubSea.horizon}, .scale = 0.85f}),
                                // Low enough to pass under Back on a 4:3 screen.
                                &addAirBalloon(sky, {.at = {-0.05f, 0.32f}, .scale = 0.6f}),
                                &addAirBalloon(sky, {.at = {4.4f, 0.3f}, .scale = 0.6f}),  // past the moon by dusk
                                &addAirBalloon(sky, {.at = {4.72f, 0.3f}, .scale = 0.45f})}};
  // Each yacht has a smaller one beside it, 0.03 higher and so seemingly further out. At a share
  // of 0.4, the last pair, at 15.4, reaches the middle after the lanes have moved 38.5 units.
  for (const float x : {-1.15f, 2.2f, 5.9f, 9.1f, 12.3f, 15.4f}) {
    sights.onTheWater.push_back(&addYacht(offing, {.at = {x, kHubSea.horizon - 0.05f}, .scale = 0.85f}));
    sights.onTheWater.push_back(&addYacht(offing, {.at = {x + 0.24f, kHubSea.horizon - 0.02f}, .scale = 0.5f}));
  }
  return sights;
}

}  // namespace stage
