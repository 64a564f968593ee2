#pragma once

#include "shell/common/game.h"

namespace game {

inline constexpr size_t kDrownAnimalCount = 3;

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

  void f_ResetLevel() { taken_ = 0; }
  /// Takes the first free point.
  Vec3 f_GetFreePoint() { return mmh_pointsShip.at(taken_++)->position(); }

 private:
  size_t taken_ = 0;
};

}  // namespace game
