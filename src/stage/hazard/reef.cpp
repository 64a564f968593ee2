#include "stage/hazard/reef.h"

#include "stage/props/sea.h"

namespace stage {
namespace {

using Lane = std::array<Vec2, kLanePoints>;

// Where a crab's middle is, on the right-hand spits of reef/spits. The left-hand ones mirror them.
constexpr Lane kInnerLane{{{0.45f, -1.03f}, {0.46f, -0.68f}, {0.38f, -0.49f}, {0.24f, -0.3f}}};
constexpr Lane kOuterLane{{{1.11f, -1.03f}, {1.1f, -0.62f}, {0.92f, -0.38f}, {0.56f, -0.2f}}};
constexpr Vec2 kCentre{0, -0.12f};

constexpr float kLagoonEdge = 0.04f;
constexpr Sorting kLagoon{Layer::Water, 50};
constexpr Sorting kInShallows{Layer::Water, 52};
constexpr Sorting kOnSand = Layer::HouseParts;
constexpr Sorting kForeground = Layer::Actors;

void addLagoon(Object& root) {
  addSea(root, {.horizon = 0.47f, .waterline = kReefWaterline, .sun = Vec2{1.02f, 0.73f}, .bottom = -0.03f});
  addStrip(addSway(root, 0.05f, 2.6f), "reef/lagoon", kLagoon, {.y = kLagoonEdge, .skirt = 0.85f});
  for (const float y : {-0.2f, -0.47f, -0.74f}) {
    Object& row = addSway(root, 0.08f * y, 2 - y).addChild("glints", {y, 0});
    addStrip(row, "reef/glints", {kLagoon.layer, kLagoon.order + 1}, {.y = y, .speed = 0.015f});
  }
  addSprite(root, "reef/spits", Layer::House);
}

void addSurroundings(Object& root) {
  addSprite(root, "hub/island5", {Layer::Sea, 15}, {.at = {-0.92f, 0.31f}, .scale = 0.62f});
  addSprite(root, "hub/islet", {Layer::Sea, 5}, {.at = {1.48f, 0.41f}, .scale = 0.6f});
  addRig(root, "hubPalms", {Layer::Sea, 6}, {.at = {1.48f, 0.44f}, .scale = 0.5f});
  addSprite(root, "hub/island1", {Layer::Sea, 15}, {.at = {-2.05f, 0.3f}, .scale = 0.4f});

  addSprite(root, "reef/garden", kInShallows, {.at = {-1.16f, -0.2f}, .scale = 0.6f});
  addSprite(root, "reef/garden", kInShallows, {.at = {1.2f, -0.19f}, .scale = 0.55f, .mirrored = true});
  addSprite(root, "reef/garden", kOnSand, {.at = {-2.08f, -0.82f}, .scale = 0.8f, .mirrored = true});
  addRig(root, "hubGull", kOnSand, {.at = {-1.58f, -0.66f}, .scale = 0.7f});
  addSprite(root, "reef/garden", kOnSand, {.at = {2.05f, -0.42f}, .scale = 0.72f});
  addRig(root, "hubTurtle", kInShallows, {.at = {-2.04f, -0.33f}, .scale = 0.7f});
  addSprite(root, "hub/rock", kOnSand, {.at = {1.6f, -0.8f}, .scale = 0.65f});
  addRig(root, "hubSeaStar", kOnSand, {.at = {1.6f, -0.745f}, .scale = 0.6f});

  addRig(root, "weed", kOnSand, {.at = {-0.78f, -1.03f}, .scale = 0.5f});
  addSprite(root, "deep/coral2", kOnSand, {.at = {0.79f, -1.02f}, .scale = 0.6f});
  addSprite(root, "deep/coral0", kOnSand, {.at = {-0.04f, -1.02f}, .scale = 0.6f});
  addSprite(root, "deep/coral1", kOnSand, {.at = {0.1f, -1.03f}, .scale = 0.5f});
  addRig(root, "weed", kForeground, {.at = {2.08f, -1.05f}, .scale = 0.75f});
  addSprite(root, "deep/coral0", kForeground, {.at = {2.2f, -1.03f}, .scale = 0.8f});
}

/// The crabs come out from behind a heap of rocks, over which those that have to wait can be seen.
C_CrabsReef* addLane(Object& reef, const Lane& points, float side) {
  Object& lane = reef.addChild("lane");
  CrabsReefData data{};
  for (size_t i = 0; i < kLanePoints; ++i) data.mh_points[i] = &lane.addChild("point", points[i] * Vec2{side, 1});
  addSprite(lane, "reef/den", kForeground, {.at = {points[0].x * side, -1}, .mirrored = side < 0});
  return &lane.add<C_CrabsReef>(data);
}

}  // namespace

C_CrabsReefLanes& addReef(Object& root) {
  addLagoon(root);
  addSurroundings(root);
  Object& reef = root.addChild("reef");
  // In the order in which crabs come out: sides and lanes take turns.
  return reef.add<C_CrabsReefLanes>({.mc_CrabsReef = {addLane(reef, kInnerLane, -1), addLane(reef, kOuterLane, 1),
                                                      addLane(reef, kOuterLane, -1), addLane(reef, kInnerLane, 1)},
                                     .mh_point_Center = reef.addChild("centre", kCentre)});
}

}  // namespace stage
