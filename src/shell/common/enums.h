#pragma once

#include <cstddef>
#include <string_view>

namespace game {

struct C_Enums {
  /// Its values are in `shell/common/scene_type.h`, so that a change to them rebuilds only what names one.
  enum class SceneType;
  // clang-format off
  /// Each value is also the index of that creature's sound effect.
  enum class Environment {
    Bottle = 34, Crab, Dolphin, Gull, Parrot, Pelican, PalmsWind, SeaStar, ShipShoot, Statues, Turtle, Volcano, Whale,
  };
  // clang-format on
  enum class GameStep { stepMenu, stepSelect, stepStart, stepSea, stepMiniGame, stepEnd };
  enum class Button { Play, Back, Zirk, Rate, Exit };
  enum class Direction { up, down, left, right };
  // Each of these ends with its count, which is no value but the size of every table of them.
  enum class ShipType { ship_0, ship_1, ship_2, ship_3, ship_4, ship_5, count };
  enum class BoxType { box_0, box_1, count };
  enum class PassangerType { Cat, Dog, Elephant, Mouse, Rabbit, Sheep, Count };
  enum class SeahorseHouse { house0, house1 };
};

using SceneType = C_Enums::SceneType;
using ShipType = C_Enums::ShipType;
using BoxType = C_Enums::BoxType;
using PassangerType = C_Enums::PassangerType;

/// An enumerator as a place in an array.
template <class Enum>
constexpr size_t indexOf(Enum value) {
  return static_cast<size_t>(value);
}

inline constexpr size_t kShipCount = indexOf(ShipType::count);
inline constexpr size_t kBoxCount = indexOf(BoxType::count);
inline constexpr size_t kPassangerCount = indexOf(PassangerType::Count);

/// Whether row i of a table is for enumerator i, as the row's `key` member says. Each table asserts it, so that a row
/// left out or moved does not compile.
template <class Rows, class Key>
constexpr bool isInEnumOrder(const Rows& rows, Key key) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (indexOf(rows[i].*key) != i) return false;
  }
  return true;
}

std::string_view nameOf(PassangerType passanger);

}  // namespace game
