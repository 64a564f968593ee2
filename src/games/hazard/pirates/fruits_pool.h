#pragma once

#include <optional>

#include "games/hazard/pirates/fruit.h"
#include "games/hazard/pirates/progress_bar.h"
#include "shell/common/player.h"

namespace game {

using C_PiratesBear = Bear;

struct PiratesFruitsPoolData {
  std::vector<Template<C_PiratesFruit>> mm_objFruitsPrefs;  // one for each kind
  size_t m_fruitsSpawnNumber;                               // kinds in use
  size_t m_fruitSets;                                       // copies of each
  int m_fruitsMax;                                          // taps that win the game
  float m_fruitTimer;                                       // seconds before each volley
  Skeleton& mh_skelAnimationCannon;
  C_PiratesProgressPirates& mc_PiratesProgressPirates;
  C_PiratesHelp& mc_PiratesHelp;
  C_PiratesBear& mc_PiratesBear;
};

/// Makes the fruit, fires it in volleys, and takes the child's taps on it.
class C_PiratesFruitsPool : public Behaviour<PiratesFruitsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetPool();
  void f_StartLevel();

  /// Counts a tapped fruit, up to the goal.
  void f_IncreaseCompleted();
  void f_IncreaseNumberOut() { ++m_fruitsOut; }
  void f_IncreaseActiveFruitsNumber() { ++m_activeFruits; }
  /// The cub calms down when none is left.
  void f_DecreaseActiveFruitsNumber();

  C_PiratesFruit& f_GetFruit(size_t id) const { return *mmc_FruitPirates.at(id); }
  int f_GetCompleted() const { return m_fruitsCompleted; }
  int f_GetFruitsNumber() const { return m_fruitsMax; }
  int f_GetFruitsOut() const { return m_fruitsOut; }
  int f_GetActiveFruitsNumber() const { return m_activeFruits; }

 private:
  void update() override;
  void f_CheckFruit();

  void f_FillPool();
  void f_StartTimer() { start("startTimer", startTimer()); }
  void f_ReleaseFruits();
  /// A random idle fruit, if there is one.
  std::optional<size_t> f_GetFruitToThrow() const;
  void fire(C_PiratesFruit& fruit);
  Routine startTimer();
  Routine releaseFruits();

  int m_fruitsOut = 0;  // throws so far
  int m_fruitsCompleted = 0;
  int m_activeFruits = 0;  // thrown and still whole
  std::vector<C_PiratesFruit*> mmc_FruitPirates;
};

}  // namespace game
