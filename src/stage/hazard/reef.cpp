/*
 * Builds the reef scenery and the four lanes by which crabs cross it. The picture is laid from
 * back to front: open sea, clear lagoon, then the sandbank with its corals and pools. Over it go
 * the lanes, as chains of point objects that start under the bottom edge of the screen and end
 * near a shared centre. Two tracks are written down for the right-hand side, and the left-hand
 * ones are the same numbers with x negated, so a change to a track moves a lane on both sides.
 */
#include "stage/hazard/reef.h"

#include "stage/props/sea.h"

namespace stage {
namespace {

using Lane = std::array<Vec2, kLanePoints>;

// Where a crab's middle is, along the right-hand tracks of reef/bank. The left-hand ones mirror them.
constexpr auto kInnerLane = rowsOf<Vec2, kLanePoints>({
    {0.42f, -1.03f},
    {0.45f, -0.76f},
    {0.38f, -0.66f},
    {0.25f, -0.6f},
});
// It ends 0.66 to the side of the centre, while the inner lane ends at 0.25 and lower down, so the
// two stay apart up to their last points.
constexpr auto kOuterLane = rowsOf<Vec2, kLanePoints>({
    {1.08f, -1.03f},
    {1.08f, -0.7f},
    {0.92f, -0.54f},
    {0.66f, -0.42f},
});
constexpr Vec2 kCentre{0, -0.36f};

constexpr float kHorizon = 0.36f;
// The open sea goes on down to -0.16, which is 0.07 below this edge. The overlap keeps a gap from
// opening between them as the lagoon sways.
constexpr float kLagoonEdge = -0.09f;
// From here down the sortings run from back to front. The bank itself is at order 0 of the House
// layer, so what lies on the sand starts at 1.
constexpr Sorting kLagoon{Layer::Water, 50};
constexpr Sorting kSunken{Layer::Water, 51};
constexpr Sorting kGlints{Layer::Water, 52};
constexpr Sorting kInShallows{Layer::Water, 53};
constexpr Sorting kFlatOnSand{Layer::House, 1};
constexpr Sorting kBehindRock{Layer::House, 2};
constexpr Sorting kRock{Layer::House, 3};
constexpr Sorting kForeground = Layer::Actors;

constexpr std::array kCorals{"deep/coral0", "deep/coral1", "deep/coral2"};

void addOpenSea(Object& root) {
  addSea(root, {.horizon = kHorizon, .waterline = kReefWaterline, .sun = Vec2{1.05f, 0.7f}, .bottom = -0.16f});
  addSprite(root, "hub/island5", {Layer::Sea, 15}, {.at = {-1.12f, 0.19f}, .scale = 0.62f});
  // The palms share this islet's x and are one order in front of it, so the two have to be moved
  // together.
  addSprite(root, "hub/islet", {Layer::Sea, 5}, {.at = {1.48f, 0.3f}, .scale = 0.6f});
  addRig(root, "hubPalms", {Layer::Sea, 6}, {.at = {1.48f, 0.33f}, .scale = 0.5f});
  addSprite(root, "hub/island1", {Layer::Sea, 15}, {.at = {-2.05f, 0.19f}, .scale = 0.4f});
}

/// Clear shallows, with corals that show through the water.
void addLagoon(Object& root) {
  // Takes out nearly all the red and leaves the coral 38% opaque, so that the water's colour wins.
  constexpr Color kThroughWater{0.1f, 0.95f, 1, 0.38f};
  constexpr std::array kSunkenCorals{Vec2{-2.2f, -0.98f}, Vec2{1.86f, -0.62f}, Vec2{-1.72f, -0.42f},
                                     Vec2{1.6f, -0.4f},   Vec2{-2.24f, -0.4f}, Vec2{2.24f, -0.68f},
                                     Vec2{-1.92f, -0.7f}, Vec2{-1.58f, -0.4f}, Vec2{1.74f, -0.44f}};
  addStrip(addSway(root, 0.05f, 2.6f), "reef/lagoon", kLagoon, {.y = kLagoonEdge, .skirt = 0.72f});
  Object& shimmer = addSway(root, 0.008f, 1.1f);
  // Nine spots take the three pictures in turn: spot 4 gets 4 % 3 = 1, which is coral1. They hang
  // under one swaying object and so move together.
  for (size_t i = 0; i < kSunkenCorals.size(); ++i)
    addSprite(shimmer, kCorals[i % kCorals.size()], kSunken, {.at = kSunkenCorals[i], .scale = 0.5f}).color =
        kThroughWater;
  for (const float y : {-0.25f, -0.5f, -0.76f}) {
    // Nearer rows get a bigger sway: 0.08 * -0.25 = -0.02 for the far one and about -0.06 for the
    // near one. `y` is also used as the sideways offset, which staggers the rows so that their
    // glints do not line up.
    Object& row = addSway(root, 0.08f * y, 2 - y).addChild("glints", {y, 0});
    addStrip(row, "reef/glints", kGlints, {.y = y, .speed = 0.015f});
  }
  addRig(root, "hubTurtle", kInShallows, {.at = {-2.02f, -0.52f}, .scale = 0.7f});
  addRig(root, "hubGull", kInShallows, {.at = {2.08f, -0.42f}, .scale = 0.7f});
  addSprite(root, "reef/garden", kInShallows, {.at = {-0.74f, -0.24f}, .scale = 0.55f});
  addSprite(root, "reef/garden", kInShallows, {.at = {0.72f, -0.23f}, .scale = 0.5f, .mirrored = true});
}

/// A rock with swaying weed and two corals behind it; `kind` picks them.
void addCoralHead(Object& root, Place place, size_t kind) {
  Object& head = addObject(root, "coralHead", place);
  addRig(head, "weed", kBehindRock, {.at = px(-118, -6), .scale = 0.5f});
  // `kind` wraps around, so any number will do: 2 gives coral2 here and coral0 for the next one.
  // The offsets are in the head's own space, so a mirrored head flips them too.
  addSprite(head, kCorals[kind % kCorals.size()], kBehindRock, {.at = px(-14, -66), .scale = 0.85f});
  addSprite(head, kCorals[(kind + 1) % kCorals.size()], kBehindRock, {.at = px(-78, -40), .scale = 0.62f, .angle = 20});
  addSprite(head, "reef/ledge", kRock);
}

/// Whatever stands up keeps to the rim, so that no crab walks over it.
void addBank(Object& root) {
  addSprite(root, "reef/bank", Layer::House);
  addSprite(root, "reef/pool", kFlatOnSand, {.at = {0, -0.83f}, .scale = 0.85f});
  addSprite(root, "reef/pool", kFlatOnSand, {.at = {-0.76f, -0.79f}, .scale = 0.66f, .mirrored = true});
  addSprite(root, "reef/pool", kFlatOnSand, {.at = {1.46f, -0.78f}, .scale = 0.8f});
  addSprite(root, "deep/starfish", kFlatOnSand, {.at = {0.76f, -0.83f}, .scale = 0.6f, .angle = -12});
  addSprite(root, "deep/shell", kFlatOnSand, {.at = {-1.4f, -0.76f}, .scale = 0.6f, .angle = 10});
  addSprite(root, "deep/shell", kFlatOnSand, {.at = {-0.36f, -0.36f}, .scale = 0.36f, .angle = -14});

  addCoralHead(root, {.at = {-1.22f, -0.47f}, .scale = 0.82f}, 0);
  addCoralHead(root, {.at = {1.21f, -0.45f}, .scale = 0.78f, .mirrored = true}, 2);
  addCoralHead(root, {.at = {-1.74f, -0.97f}, .scale = 0.95f}, 1);
  addCoralHead(root, {.at = {1.92f, -1.01f}, .scale = 0.9f, .mirrored = true}, 0);
  // Halfway between the starts of the two lanes on a side, (0.42 + 1.08) / 2 = 0.75, which leaves
  // both tracks free.
  addSprite(root, "deep/coral1", kForeground, {.at = {-0.75f, -1.03f}, .scale = 0.45f});
  addSprite(root, "deep/coral2", kForeground, {.at = {0.75f, -1.04f}, .scale = 0.45f});
}

/// The crabs come out from behind a heap of rocks, over which those that have to wait can be seen.
C_CrabsReef* addLane(Object& reef, const Lane& points, float side) {
  // `side` is 1 or -1 and multiplies x alone: -1 turns {0.42, -1.03} into {-0.42, -1.03}. Any
  // other value would stretch the lane. The points are children of the lane, and the data just
  // points to them.
  Object& lane = reef.addChild("lane");
  CrabsReefData data{};
  for (size_t i = 0; i < kLanePoints; ++i) data.mh_points[i] = &lane.addChild("point", points[i] * Vec2{side, 1});
  addSprite(lane, "reef/den", kForeground, {.at = {points[0].x * side, -1}, .mirrored = side < 0});
  return &lane.add<C_CrabsReef>(data);
}

}  // namespace

C_CrabsReefLanes& addReef(Object& root) {
  addOpenSea(root);
  addLagoon(root);
  addBank(root);
  // Lanes and centre share this parent, so their points are in one space and can be compared
  // directly.
  Object& reef = root.addChild("reef");
  // In the order in which crabs come out: sides and lanes take turns.
  return reef.add<C_CrabsReefLanes>(
      {.mc_CrabsReef = rowsOf<C_CrabsReef*, kLaneCount>({addLane(reef, kInnerLane, -1), addLane(reef, kOuterLane, 1),
                                                         addLane(reef, kOuterLane, -1), addLane(reef, kInnerLane, 1)}),
       .mh_point_Center = reef.addChild("centre", kCentre)});
}

}  // namespace stage
