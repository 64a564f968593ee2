#pragma once

#include "games/helping/seahorse/house_part.h"
#include "stage/props/basics.h"

namespace stage {

/// A part of the seahorse's house. Both designs share one plan.
struct HousePiece {
  HousePart part;
  const char* name;
  Vec2 foot;  // from the middle of the house's doorstep
  int order;  // on `Layer::House`
};

inline constexpr std::array<HousePiece, kHousePartCount> kHousePlan{{
    {HousePart::room, "room", px(0, 0), 2},
    {HousePart::tower, "tower", px(-172, 0), 1},
    {HousePart::porch, "porch", px(172, 0), 1},
    {HousePart::roof, "roof", px(0, -165), 3},
    {HousePart::window, "window", px(0, -190), 4},
    {HousePart::flag, "flag", px(172, -142), 0},
}};
static_assert(isInEnumOrder(kHousePlan, &HousePiece::part));

/// Where the pictures of a design are.
struct HouseDesign {
  HouseType type;
  std::string_view sheet;
};

inline constexpr std::array<HouseDesign, kHouseTypeCount> kHouseDesigns{{
    {HouseType::house0, "house0"},
    {HouseType::house1, "house1"},
}};
static_assert(isInEnumOrder(kHouseDesigns, &HouseDesign::type));

std::string housePictureName(HouseType type, size_t part);
/// The house as the story promises it, before the game has picked a design: the shapes both share, undrawn.
std::string promisedHousePictureName(size_t part);
PerHousePart<const Picture*> housePictures(HouseType type);
/// The pictures of one part, by `HouseType`.
std::array<const Picture*, kHouseTypeCount> designsOf(size_t part);

/// The rock that the house stands on. The returned object is its doorstep.
Object& addHousePlot(Object& root, Place place);
/// A part in its place on the plot, without a picture yet.
Sprite& addHousePiece(Object& plot, size_t part);

}  // namespace stage
