#pragma once

#include "games/helping/lost/houses.h"

namespace game {

struct VillageHouseData {
  Object& mh_objAnimalPoint;  // where a delivered passenger stands
  size_t m_houseNumber;       // 0 to 2, from the back to the front
};

/// A house that the passenger can be dropped on. Its collider is tagged "villageHouse".
class C_VillageHouse : public Behaviour<VillageHouseData, House> {
 public:
  using Behaviour::Behaviour;

  Object& f_GetPoint() const { return mh_objAnimalPoint; }
  size_t f_GetHouseNumber() const { return m_houseNumber; }
};

class C_VillageHousesPool : public HousesPool {
 public:
  using HousesPool::HousesPool;

  /// With the villagers who were seen from the sea.
  void f_FillHouses() { moveIn(C_GameScenes::f_GetVillagersArray()); }
};

}  // namespace game
