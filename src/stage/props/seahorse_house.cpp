/*
 * Turns a part's index and a design into picture names and pictures, and sets up the rock and the
 * blank sprites that can carry them. A real design and the promised house take their names from
 * one helper, so they differ just in the sheet. A part's place and depth come from `kHousePlan`,
 * where the index is the enum value.
 */
#include "stage/props/seahorse_house.h"

namespace stage {

namespace {

// Sheet "house1" with the roof gives "seahorse/house1/roof"; the flag gives "seahorse/flag" under
// any sheet. `at` throws for an index beyond the plan.
std::string partPictureName(std::string_view sheet, size_t part) {
  const std::string name = kHousePlan.at(part).name;
  if (part == indexOf(HousePart::flag)) return "seahorse/" + name;  // every house flies the same flag
  return "seahorse/" + std::string(sheet) + "/" + name;
}

}  // namespace

std::string housePictureName(HouseType type, size_t part) {
  return partPictureName(kHouseDesigns.at(indexOf(type)).sheet, part);
}

std::string promisedHousePictureName(size_t part) { return partPictureName("plain", part); }

PerHousePart<const Picture*> housePictures(HouseType type) {
  PerHousePart<const Picture*> pictures{};
  for (size_t part = 0; part < kHousePartCount; ++part) pictures[part] = &picture(housePictureName(type, part));
  return pictures;
}

std::array<const Picture*, kHouseTypeCount> designsOf(size_t part) {
  std::array<const Picture*, kHouseTypeCount> pictures{};
  for (const HouseDesign& design : kHouseDesigns)
    pictures[indexOf(design.type)] = &picture(housePictureName(design.type, part));
  return pictures;
}

Object& addHousePlot(Object& root, Place place) {
  Object& plot = addObject(root, "house", place);
  addSprite(plot, "seahorse/rocks/plot", Layer::Background);
  return plot;
}

Sprite& addHousePiece(Object& plot, size_t part) {
  const HousePiece& piece = kHousePlan.at(part);
  return addBlankSprite(plot, "part_" + std::to_string(part), {Layer::House, piece.order}, {.at = piece.foot});
}

}  // namespace stage
