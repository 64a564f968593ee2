/*
 * Dresses the reef with coral heads, kelp and a distant shoal, using the two sorting depths from
 * the header to slot them between the layers that `addDeep` draws. A coral head is a fixed list of
 * pieces placed under one parent, tinted as they are added. Pieces of one clump share a sorting,
 * so the order in which they are added decides what covers what.
 */
#include "stage/props/coral_reef.h"

#include <span>

namespace stage {
namespace {

struct Piece {
  const char* picture;
  Place place;
};

// Both lists must name this constant and not repeat the literal, because `addCoralHead` tells rock
// from coral by comparing pointers, not text.
constexpr const char* kBoulder = "octopus/reef/boulder";

// Each is listed from back to front.
constexpr Piece kMound[]{{"octopus/reef/branch", {.at = px(-40, -205), .angle = 8}},
                         {"octopus/reef/tubes", {.at = px(62, -190), .scale = 0.85f, .angle = -16}},
                         {kBoulder, {}},
                         {"octopus/reef/fan", {.at = px(196, -122), .scale = 0.9f, .angle = -12}},
                         {kBoulder, {.at = px(170, 0), .scale = 0.62f, .mirrored = true}},
                         {"octopus/reef/plates", {.at = px(-168, -92), .scale = 0.85f, .angle = 8}},
                         {kBoulder, {.at = px(-150, 0), .scale = 0.46f}}};

constexpr Piece kTower[]{{"octopus/reef/fan", {.at = px(-14, -462), .angle = 6}},
                         {"octopus/reef/tubes", {.at = px(44, -430), .scale = 0.7f, .angle = -34}},
                         {kBoulder, {.at = px(0, -335), .scale = 0.62f, .angle = 4}},
                         {"octopus/reef/branch", {.at = px(-80, -290), .scale = 0.85f, .angle = 40}},
                         {"octopus/reef/plates", {.at = px(112, -262), .scale = 0.85f, .angle = -16}},
                         {kBoulder, {.at = px(14, -175), .scale = 0.82f, .angle = -3, .mirrored = true}},
                         {"octopus/reef/tubes", {.at = px(-128, -130), .angle = 28}},
                         {kBoulder, {.scale = 1.08f}},
                         {"octopus/reef/branch", {.at = px(176, -96), .scale = 0.8f, .angle = -14}},
                         {kBoulder, {.at = px(160, 0), .scale = 0.5f}}};

}  // namespace

// `hue` may be any number, since it is wrapped to the palette. It is a copy, so the count that
// runs on inside does not reach the caller.
void addCoralHead(Object& parent, CoralHead shape, Place place, size_t hue) {
  const Color rock = rgb(0x4a9ce0);
  // All cool, so that only the fish are warm.
  const std::array corals{rgb(0x8ca4ee), rgb(0x4ccfd4), rgb(0x78cfc0), rgb(0x6c9ff0), rgb(0x9aa8e4)};
  Object& head = addObject(parent, "coralHead", place);
  for (const Piece& piece : shape == CoralHead::mound ? std::span<const Piece>(kMound) : kTower) {
    // The hue moves on only for coral, as the boulder branch never evaluates `hue++`. A mound
    // begun at 3 gives its four corals the colours 3, 4, 0 and 1; a tower has six corals, so its
    // last repeats its first.
    addSprite(head, piece.picture, kBehindTheSand, piece.place).color =
        piece.picture == kBoulder ? rock : corals[hue++ % corals.size()];
  }
}

void addKelp(Object& parent, Place place) {
  Object& clump = addObject(parent, "kelpClump", place);
  addRig(clump, "kelp", kBehindTheSand, {.at = {-0.15f, 0}, .scale = 0.8f, .angle = 5, .mirrored = true}).color =
      rgb(0x2cacc8);
  addRig(clump, "kelp", kBehindTheSand, {.at = {0.16f, 0}, .scale = 0.64f, .angle = -6, .mirrored = true}).color =
      rgb(0x2cacc8);
  // The middle stalk comes last so that it stands in front of the two that lean beside it.
  addRig(clump, "kelp", kBehindTheSand).color = rgb(0x40c6c0);
}

void addShoal(Object& parent, Place place) {
  addRig(parent, "shoal", kFarInTheBlue, place).color = withAlpha(rgb(0x1c8ccc), 0.5f);
}

}  // namespace stage
