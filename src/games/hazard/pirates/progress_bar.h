#pragma once

#include "games/hazard/pirates/pirate_ship.h"
#include "shell/common/progress_bar.h"

namespace game {

class C_PiratesFruitsPool;

struct PiratesProgressData {
  Link<C_PiratesFruitsPool> mc_PiratesFruitsPool;
  C_PiratesPirateShip& mc_PiratesPirateShip;
};

/// Grows with each fruit that the child bursts, and sends the pirates off at the goal.
class C_PiratesProgressPirates : public Behaviour<PiratesProgressData, ProgressBar> {
 public:
  using Behaviour::Behaviour;

  void f_StartLevel();
  void f_IncreaseValue() { start("increaseValue", increaseValue()); }

 private:
  bool isWon() const;
  Routine increaseValue();

  int m_fruitsMax = 0;
};

}  // namespace game
