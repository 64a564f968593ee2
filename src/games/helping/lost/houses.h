#pragma once

#include "shell/game_scenes.h"

namespace game {

inline constexpr size_t kHouseCount = std::tuple_size_v<AnimalTrio>;

struct HouseData {
  Sprite& mh_objAnimalSprite;  // the face in its window
};

/// A house of the village, known by who looks out of it.
class House : public Behaviour<HouseData> {
 public:
  using Behaviour::Behaviour;

  void f_SetNumber(PassangerType animal) { m_animalNumber = animal; }
  void f_ResetNumber() { m_animalNumber.reset(); }
  bool f_Compare(PassangerType animal) const { return m_animalNumber == animal; }
  Sprite& f_GetAnimalSprite() const { return mh_objAnimalSprite; }

 private:
  std::optional<PassangerType> m_animalNumber;
};

struct HousesPoolData {
  std::array<House*, kHouseCount> mmc_House;
  std::array<const Picture*, kPassangerCount> mm_animalFaces;  // by `PassangerType`
};

/// The three houses, as seen from the sea and again from the jetty.
class HousesPool : public Behaviour<HousesPoolData> {
 public:
  using Behaviour::Behaviour;

  House& f_GetHouse(size_t number) const { return *mmc_House.at(number); }
  size_t f_GetNumberOfHouses() const { return mmc_House.size(); }
  const std::array<House*, kHouseCount>& f_GetAllHouses() const { return mmc_House; }
  void emptyHouses();

 protected:
  void moveIn(AnimalTrio villagers);
};

using C_LostHouse = House;

class C_LostHousesPool : public HousesPool {
 public:
  using HousesPool::HousesPool;

  /// Draws three different villagers, one of them of the passenger's kind, and hands them on to the Village game.
  void f_FillHouses(PassangerType passangerType);
};

}  // namespace game
