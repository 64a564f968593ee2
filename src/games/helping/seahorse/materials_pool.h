#pragma once

#include "games/helping/seahorse/points.h"

namespace game {

struct SeahorseMaterialsPoolData {
  PerHousePart<C_SeahorseHousePart*> mmh_objMaterials;  // each with a collider tagged "housePart"
  C_SeahorsePoints& mc_SeahorsePoints;
};

/// The six materials on the sea floor.
class C_SeahorseMaterialsPool : public Behaviour<SeahorseMaterialsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetMaterials();
  void f_StartLevel(HouseType houseType) { f_SetRandomPositions(houseType); }

  C_SeahorseHousePart& f_GetMaterial(size_t part) const { return *mmh_objMaterials.at(part); }
  Vec3 f_GetPartPosition(size_t part) const { return f_GetMaterial(part).object().position(); }
  void f_SetState(size_t part, bool isOn) { f_GetMaterial(part).object().setActive(isOn); }
  /// Only a material whose collider is on can be picked up.
  void f_SetColliderState(size_t part, bool isOn) { f_GetMaterial(part).object().find<Collider>()->setEnabled(isOn); }
  void f_SetInactive();

 private:
  void f_SetRandomPositions(HouseType houseType);
  void place(size_t part, size_t point);
};

}  // namespace game
