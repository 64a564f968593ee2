#pragma once

#include <cstddef>
#include <string_view>

#include "engine/tables.h"

namespace game {

using engine::indexOf;
using engine::isInEnumOrder;
using engine::rowsOf;

struct C_Enums {
  /// Its values are in `shell/common/scene_type.h`, so that a change to them rebuilds only what names one.
  enum class SceneType;
  // clang-format off
  /// The hub's sights that answer a tap. Each keeps the number of its sound among the effects, from `Fx::Bottle`
  /// to `Fx::Whale`, though the game finds that sound by name (`soundOf`).
  enum class Environment {
    Bottle = 34, Crab, Dolphin, Gull, Parrot, Pelican, PalmsWind, SeaStar, ShipShoot, Statues, Turtle, Volcano, Whale,
  };
  // clang-format on
  enum class GameStep { stepMenu, stepSelect, stepStart, stepSea, stepMiniGame, stepEnd };
  // Each of these ends with its count, which is no value but the size of every table of them.
  enum class Button { Play, Back, Zirk, Rate, Exit, count };
  enum class Direction { up, down, left, right, count };
  enum class ShipType { ship_0, ship_1, ship_2, ship_3, ship_4, ship_5, count };
  enum class BoxType { box_0, box_1, count };
  enum class PassangerType { Cat, Dog, Elephant, Mouse, Rabbit, Sheep, Count };
  enum class SeahorseHouse { house0, house1, count };
};

using SceneType = C_Enums::SceneType;
using ShipType = C_Enums::ShipType;
using BoxType = C_Enums::BoxType;
using PassangerType = C_Enums::PassangerType;

inline constexpr size_t kShipCount = indexOf(ShipType::count);
inline constexpr size_t kBoxCount = indexOf(BoxType::count);
inline constexpr size_t kPassangerCount = indexOf(PassangerType::Count);

/// Three animals, as `PassangerType` values.
using AnimalTrio = std::array<PassangerType, 3>;

std::string_view nameOf(PassangerType passanger);

}  // namespace game
