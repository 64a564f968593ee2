#pragma once

#include "shell/common/game.h"

namespace game {

/// The parts of the house, in the order of building; a part's number is its place here. `count` is no part but their
/// number, the size of every table of them.
enum class HousePart { room, tower, porch, roof, window, flag, count };
inline constexpr size_t kHousePartCount = indexOf(HousePart::count);
using HouseType = C_Enums::SeahorseHouse;
inline constexpr size_t kHouseTypeCount = indexOf(HouseType::count);
/// One of something for each part of the house, by part number.
template <class T>
using PerHousePart = std::array<T, kHousePartCount>;

struct SeahorseHousePartData {
  size_t m_part;
  Object& mh_point;  // by which it hangs from the claw
  Sprite& mh_objThisSprRend;
  std::array<const Picture*, kHouseTypeCount> mm_HousePartSpr;
};

/// A part of the house: as a material on the sea floor, or finished and in its place.
class C_SeahorseHousePart : public Behaviour<SeahorseHousePartData> {
 public:
  using Behaviour::Behaviour;

  void f_SetSprite(HouseType type) { mh_objThisSprRend.picture = mm_HousePartSpr.at(indexOf(type)); }
  size_t f_GetPartNumber() const { return m_part; }
  Sprite& sprite() const { return mh_objThisSprRend; }
  /// Where it must stand for its hanging point to be on `hook`.
  Vec2 hangingFrom(Vec2 hook) const { return hook + Vec2(object().position() - mh_point.position()); }
};

}  // namespace game
