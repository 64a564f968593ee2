#pragma once

#include "games/helping/seahorse/house_part.h"
#include "stage/props/basics.h"

namespace stage {

/// A part of the seahorse's house. Both designs share one plan.
struct HousePiece {
  const char* name;
  Vec2 foot;  // from the middle of the house's doorstep
  int order;  // on `Layer::House`
};

/// In the order of building.
inline constexpr auto kHousePlan = rowsOf<HousePiece, kHousePartCount>({
    {"room", px(0, 0), 2},
    {"tower", px(-172, 0), 1},
    {"porch", px(172, 0), 1},
    {"roof", px(0, -165), 3},
    {"window", px(0, -190), 4},
    {"flag", px(172, -142), 0},
});

std::string housePictureName(HouseType type, size_t part);
/// The house as the story promises it, before the game has picked a design: the shapes both share, undrawn.
std::string promisedHousePictureName(size_t part);
PerHousePart<const Picture*> housePictures(HouseType type);

/// The rock that the house stands on. The returned object is its doorstep.
Object& addHousePlot(Object& root, Place place);
/// A part in its place on the plot, without a picture yet.
Sprite& addHousePiece(Object& plot, size_t part);

}  // namespace stage
