/*
 * Restores the six materials, then lays them on the points in a partly random order.
 */
#include "games/helping/seahorse/materials_pool.h"

namespace game {

void C_SeahorseMaterialsPool::f_ResetMaterials() {
  for (C_SeahorseHousePart* material : mmh_objMaterials) {
    material->object().setPosition({0, 0, -1});
    material->object().setRotation(kNoRotation);
    material->object().setActive(true);
    // Undoes the raised order that the claw gives a carried material.
    material->sprite().sorting = Layer::HouseParts;
  }
}

// Materials change places only within their pair, so the last two keep to the lowest spots.
void C_SeahorseMaterialsPool::f_SetRandomPositions(HouseType houseType) {
  for (size_t first = 0; first < kHousePartCount; first += 2) {
    // For `first` = 2, a swap of 1 puts part 2 on point 3 and part 3 on point 2; 0 leaves both on
    // their own numbers.
    const size_t swap = random().index(2);
    place(first, first + swap);
    place(first + 1, first + 1 - swap);
  }
  for (C_SeahorseHousePart* material : mmh_objMaterials) material->f_SetSprite(houseType);
}

void C_SeahorseMaterialsPool::place(size_t part, size_t point) {
  C_SeahorseHousePart& material = f_GetMaterial(part);
  material.object().setPosition(mc_SeahorsePoints.f_GetPointPosition(point));
  // Runs from 6 at point 0 down to 1 at point 5, so no two materials share an order.
  material.sprite().sorting.order = static_cast<int>(kHousePartCount - point);
  mc_SeahorsePoints.take(point);
}

void C_SeahorseMaterialsPool::f_SetInactive() {
  for (C_SeahorseHousePart* material : mmh_objMaterials) material->object().setActive(false);
}

}  // namespace game
