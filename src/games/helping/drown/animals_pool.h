#pragma once

#include "games/helping/drown/animal.h"
#include "games/helping/drown/points.h"

namespace game {

struct DrownAnimalsPoolData {
  std::array<Template<C_DrownAnimal>, kPassangerCount> mm_objAnimalsPrefabs;  // by `PassangerType`
  C_DrownWaterPoints& mc_DrownWaterPoints;
  int m_animalsNumber;  // rescues that win the game
};

/// Puts the voyage's three animals in the water, and counts them out of it.
class C_DrownAnimalsPool : public Behaviour<DrownAnimalsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_StartLevel() { f_FillPool(); }
  void f_SetHappyAnimals();

  void countRescue();
  bool areAllRescued() const { return m_rescuedNumber >= m_animalsNumber; }

  /// The last animal that is not on board yet; -1 if there is none.
  int f_GetDrowningAnimalNumber() const;
  Vec3 f_GetDrowningAnimalPosition(int animal) const;

 private:
  void f_FillPool();
  void f_WaitEnd() { start("waitEnd", waitEnd()); }
  Routine waitEnd();

  int m_rescuedNumber = 0;
  std::vector<C_DrownAnimal*> ml_animals;
};

}  // namespace game
