#pragma once

#include "shell/common/game.h"

namespace game {

inline constexpr size_t kDrownAnimalCount = std::tuple_size_v<AnimalTrio>;  // the drown array's

struct DrownWaterPointsData {
  std::array<Object*, kDrownAnimalCount> mmh_pointsWater;
};

/// Where the animals float.
class C_DrownWaterPoints : public Behaviour<DrownWaterPointsData> {
 public:
  using Behaviour::Behaviour;

  Vec3 f_GetPoint(size_t number) const { return mmh_pointsWater.at(number)->position(); }
};

struct DrownShipPointsData {
  std::array<Object*, kDrownAnimalCount> mmh_pointsShip;
};

/// Where the rescued animals stand.
class C_DrownShipPoints : public Behaviour<DrownShipPointsData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() { md_PointsState.fill(false); }
  void f_StartLevel() { md_PointsState.fill(true); }
  void f_SetPointState(size_t point, bool isFree) { md_PointsState.at(point) = isFree; }

  /// Takes the first free point; the world's origin if there is none.
  Vec3 f_GetFreePoint() {
    for (size_t point = 0; point < kDrownAnimalCount; ++point) {
      if (!md_PointsState[point]) continue;
      f_SetPointState(point, false);
      return mmh_pointsShip[point]->position();
    }
    return Vec3{0};
  }

 private:
  std::array<bool, kDrownAnimalCount> md_PointsState{};  // true while free
};

}  // namespace game
