/*
 * Composes a lagoon from far to near: a short strip of open sea, a reef with calm water, four rows
 * of ripples and a strand, with growths and side scenery laid over them. The fixed heights run
 * down the screen from horizon to strand, and only the start of the ripples follows `waterline`.
 * Sorting orders in `Layer::Water` keep ripples, sea bed, floating things and shore apart.
 */
#include "stage/props/foxes_cove.h"

#include "stage/props/sea.h"

namespace stage {
namespace {

constexpr float kHorizon = 0.44f;
constexpr float kReef = 0.25f;
constexpr float kStrand = -0.925f;
constexpr Sorting kSeaBed{Layer::Water, 10};
constexpr Sorting kOnTheWater{Layer::Water, 20};
constexpr Sorting kAshore{Layer::Water, 30};

void addShallows(Object& root, float waterline) {
  constexpr std::array kRipples{"collect/shallows", "collect/shallows_1", "collect/shallows_2", "collect/shallows_3"};
  const float crests = waterline + 0.025f;
  // The rows share out the space down to the strand. For a waterline of -0.6, the crests start at
  // -0.575 and the gap is 0.35 / 4 = 0.0875, so the last row is at -0.8375 and its skirt ends at
  // -0.925, on the strand. The waterline must therefore lie above the strand.
  const float gap = (crests - kStrand) / kRipples.size();
  addStrip(root, "reef/lagoon", {Layer::Sea, 30}, {.y = kReef, .speed = 0.01f, .skirt = kReef - crests});
  for (size_t i = 0; i < kRipples.size(); ++i) {
    const auto row = static_cast<float>(i);
    // Neighbouring rows sway in opposite directions and start 0.2 units apart, so that they do not
    // move as one sheet.
    Object& swell = addSway(root, i % 2 ? -0.03f : 0.03f, 2.4f).addChild("ripple", {0.2f * row, 0});
    addStrip(swell, kRipples[i], {Layer::Water, static_cast<int>(i)},
             {.y = crests - gap * row, .speed = 0.02f, .skirt = gap});
  }
  addStrip(addBob(root, 0.012f, 2), "collect/strand", kAshore, {.y = kStrand, .skirt = 0.05f});
}

/// Faint, so that no child takes them for things to fetch.
void addSeaBed(Object& root) {
  constexpr Color kThroughWater{0.45f, 0.9f, 1, 0.3f};
  struct Growth {
    const char* picture;
    Place place;
  };
  constexpr Growth kGrowths[]{{"deep/coral0", {.at = {-1.42f, -0.42f}, .scale = 0.5f}},
                              {"deep/rock0", {.at = {-1.28f, -0.45f}, .scale = 0.5f}},
                              {"deep/coral2", {.at = {1.42f, -0.46f}, .scale = 0.55f}},
                              {"deep/rock1", {.at = {1.28f, -0.47f}, .scale = 0.6f}},
                              {"deep/coral1", {.at = {-0.6f, -0.46f}, .scale = 0.45f}},
                              {"deep/rock0", {.at = {0.28f, -0.8f}, .scale = 0.45f}},
                              {"deep/coral0", {.at = {0.62f, -0.42f}, .scale = 0.4f}},
                              {"deep/rock1", {.at = {-0.82f, -0.84f}, .scale = 0.55f}}};
  for (const Growth& growth : kGrowths) addSprite(root, growth.picture, kSeaBed, growth.place).color = kThroughWater;
}

/// What only a wide screen shows.
void addWings(Object& root) {
  addSprite(root, "hub/island2", Layer::Background, {.at = {-1.74f, 0.1f}, .scale = 0.85f});
  addRig(root, "hubGull", kOnTheWater, {.at = {-2.05f, -0.4f}, .scale = 0.8f});
  addRig(root, "hubTurtle", kOnTheWater, {.at = {2.05f, -0.32f}, .scale = 0.7f});
  addSprite(root, "hub/island1", kOnTheWater, {.at = {-1.9f, -0.86f}, .scale = 0.85f, .mirrored = true});
  addSprite(root, "hub/island5", kOnTheWater, {.at = {1.88f, -0.84f}, .scale = 0.8f});
}

}  // namespace

void addFoxesCove(Object& root, float waterline) {
  // The sea runs 0.06 below the top of the reef, so the lagoon strip overlaps its end. The two
  // back waves take orders 10 and 20 in `Layer::Sea`, under the lagoon's 30.
  constexpr float kOpenSeaEnds = kReef - 0.06f;
  // With `bottom` equal to `waterline`, `addSea` makes no front waves: the first would be at
  // 0.215, under its limit of 0.234. This leaves `Layer::Water` to the ripples.
  addSea(root, {.horizon = kHorizon, .waterline = kOpenSeaEnds, .sun = std::nullopt, .bottom = kOpenSeaEnds});
  addShallows(root, waterline);
  addSeaBed(root);
  addWings(root);
}

}  // namespace stage
