/*
 * Draws the villagers for the three houses, always with the passenger's kind among them, and shows
 * each one's face and number in a house.
 */
#include "games/helping/lost/houses.h"

#include "shell/common/random_pick.h"

namespace game {

void HousesPool::emptyHouses() {
  for (House* house : mmc_House) {
    house->f_GetAnimalSprite().picture = nullptr;
    house->f_ResetNumber();
  }
}

void HousesPool::moveIn(AnimalTrio villagers) {
  for (size_t i = 0; i < f_GetNumberOfHouses(); ++i) {
    mmc_House[i]->f_GetAnimalSprite().picture = mm_animalFaces.at(indexOf(villagers[i]));
    mmc_House[i]->f_SetNumber(villagers[i]);
  }
}

void C_LostHousesPool::f_FillHouses(PassangerType passangerType) {
  std::array<int, kHouseCount> used{};
  AnimalTrio villagers{};
  for (size_t i = 0; i < kHouseCount; ++i) {
    used[i] = f_GetRandomExcluding(random(), std::span(used).first(i), 0, kPassangerCount);
    villagers[i] = static_cast<PassangerType>(used[i]);
  }
  // The passenger's kind is absent from the draw here, so overwriting one villager with it still
  // leaves three different ones.
  if (std::ranges::count(villagers, passangerType) == 0) villagers[random().index(kHouseCount)] = passangerType;
  moveIn(villagers);
  C_GameScenes::f_SetVillagersArray(villagers);
}

}  // namespace game
