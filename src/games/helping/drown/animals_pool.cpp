/*
 * Creates the animals for a visit, counts rescues and ends the level after the last one. Each
 * animal reports its own rescue through countRescue(), and the pool can also tell which animal
 * still needs help and where it is.
 */
#include "games/helping/drown/animals_pool.h"

#include "shell/game_scenes.h"

namespace game {

void C_DrownAnimalsPool::f_ResetLevel() {
  m_rescuedNumber = 0;
  for (C_DrownAnimal* animal : ml_animals) animal->object().destroy();
  ml_animals.clear();
}

void C_DrownAnimalsPool::f_FillPool() {
  for (const PassangerType kind : C_GameScenes::f_GetDrownArray()) {
    // The size before the push serves as name and water point, so the first animal is animal_0 at
    // point 0.
    const size_t number = ml_animals.size();
    C_DrownAnimal& animal =
        object().instantiate(mm_objAnimalsPrefabs.at(indexOf(kind)), "animal_" + std::to_string(number));
    animal.object().setPosition(mc_DrownWaterPoints.f_GetPoint(number));
    ml_animals.push_back(&animal);
  }
}

void C_DrownAnimalsPool::f_SetHappyAnimals() {
  for (C_DrownAnimal* animal : ml_animals) animal->f_SetHappy();
}

// The animal calls this before raising its own rescued flag, so f_GetDrowningAnimalNumber() could
// still return it here.
void C_DrownAnimalsPool::countRescue() {
  ++m_rescuedNumber;
  if (!areAllRescued()) return;
  C_GameScenes::f_WinStop();  // Back during the last cheer still finds the stop done
  f_WaitEnd();
}

Routine C_DrownAnimalsPool::waitEnd() {
  constexpr float kLastCheer = 2;  // seconds
  co_await seconds(kLastCheer);
  C_GameScenes::f_GetLevelDrown().f_EndLevel();
}

int C_DrownAnimalsPool::f_GetDrowningAnimalNumber() const {
  // Searches from the last animal down: of three with only the last rescued, it goes from 2 to 1.
  // The result is -1 when the pool is empty or nobody is left.
  int number = static_cast<int>(ml_animals.size()) - 1;
  while (number >= 0 && ml_animals[static_cast<size_t>(number)]->isRescued()) --number;
  return number;
}

Vec3 C_DrownAnimalsPool::f_GetDrowningAnimalPosition(int animal) const {
  // A number of -1 would turn into a huge index here and make at() throw, so callers have to rule
  // it out first.
  return ml_animals.at(static_cast<size_t>(animal))->object().position();
}

}  // namespace game
