/*
 * Builds the foxes' beach, the panda's jetty, and two small pieces: the tapping cloud and the
 * floating ring. Each shore is one object at `place` with its scenery as children, so it moves and
 * scales as a whole. The structs returned hold references into that tree and own nothing.
 */
#include "stage/props/shores.h"

namespace stage {
namespace {

// The depths of a shore, from back to front. All five stay below the order 10 of `kOnShore`, which
// has to remain in front of them.
constexpr Sorting kBehindLand{Layer::Background, 0};
constexpr Sorting kLand{Layer::Background, 1};
constexpr Sorting kPlanted{Layer::Background, 2};
constexpr Sorting kBuilt{Layer::Background, 3};
constexpr Sorting kDweller{Layer::Background, 4};

}  // namespace

SpeechCloud addTapCloud(const Bear& cub) {
  const SpeechCloud cloud = addSpeechCloud(cub.object(), kOverTheCub);
  // The hand hangs from a bobbing child of the cloud's inside, one order in front of `kInCloud`,
  // so it moves while the picture it taps stays still.
  addSprite(addBob(cloud.inside, 0.012f, 0.4f), "ui/hand", kOverCloudPicture, {.at = px(0, -6), .scale = 0.55f});
  return cloud;
}

PicnicBeach addPicnicBeach(Object& root, Place place) {
  Object& beach = addObject(root, "picnicBeach", place);
  addRig(beach, "hubPalms", kBehindLand, {.at = px(-340, -150), .scale = 1.25f});
  addRig(beach, "hubPalms", kBehindLand, {.at = px(-740, -110), .mirrored = true});
  addSprite(beach, "collect/beach/sand", kLand);
  addSprite(beach, "collect/beach/hut", kPlanted, {.at = px(-560, -90)});
  addSprite(beach, "collect/beach/parasol", kPlanted, {.at = px(190, -120)});
  addRig(beach, "hubCrab", kDweller, {.at = px(-720, -22), .scale = 0.6f});
  // Made before the result, because both the skeleton and the mouth, a child of its object, are
  // handed back.
  Skeleton& can = addRig(beach, "trashCan", kDweller, {.at = px(325, -42)});
  return {.beach = beach,
          .foxes = addRig(beach, "foxes", kDweller, {.at = px(0, -78)}),
          .trashCan = can,
          .canMouth = can.object().addChild("canMouth", px(0, -150))};
}

Object& addWash(Object& thing, Sorting front, Water water) {
  // As a child of the thing, the ring drifts and turns along with it.
  return addSprite(thing, water == Water::deep ? "collect/wash" : "collect/wash_shallow", front, {.at = px(0, 44)})
      .object();
}

BambooJetty addBambooJetty(Object& root, Place place) {
  // Panda and bucket share this height, so both stand on the same deck; change it here and they
  // move together.
  constexpr float kDeck = -112;  // px
  constexpr Place kGrove[]{{.at = px(-800, -40), .scale = 0.7f, .angle = 5},
                           {.at = px(-715, -70), .scale = 0.95f, .mirrored = true},
                           {.at = px(-620, -100), .scale = 0.8f, .angle = -3},
                           {.at = px(-400, -120), .scale = 1, .angle = 2},
                           {.at = px(-310, -110), .scale = 0.8f, .mirrored = true},
                           {.at = px(-205, -90), .scale = 1, .angle = -2},
                           {.at = px(-125, -70), .scale = 0.85f, .angle = -6, .mirrored = true}};

  Object& shore = addObject(root, "bambooJetty", place);
  // All stalks have one sorting, so where two overlap the later entry is in front.
  for (const Place& stalk : kGrove) addRig(shore, "bamboo", kBehindLand, stalk);
  addSprite(shore, "fishing/shore/bank", kLand);
  addSprite(shore, "fishing/shore/hut", kPlanted, {.at = px(-520, -110)});
  addSprite(shore, "fishing/shore/jetty", kBuilt);
  Sprite& bucket = addSprite(shore, "fishing/bucketEmpty", kOnShore, {.at = px(305, kDeck)});
  return {.panda = addRig(shore, "panda", kDweller, {.at = px(0, kDeck)}),
          .bucket = bucket,
          .bucketMouth = bucket.object().addChild("bucketMouth", px(0, -100))};
}

}  // namespace stage
