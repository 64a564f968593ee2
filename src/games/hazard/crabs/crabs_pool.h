#pragma once

#include "games/hazard/crabs/crab.h"
#include "games/hazard/crabs/progress_bar.h"

namespace game {

struct CrabsPoolData {
  C_CrabsReefLanes& mc_CrabsReefLanes;
  std::array<C_CrabsCorners*, kShipCount> mmc_Corners;  // by `ShipType`
  std::vector<Template<C_CrabsCrab>> mmh_CrabsPrefabs;
  int m_maxPerLevel;  // captures that win the game
  size_t m_maxSpawn;  // crabs in all; each comes out once, so there must be enough to win
  int m_maxOnScene;   // no more come out while this many are on the lanes
  float m_period;     // seconds between two batches
  C_CrabsProgressBar& mc_CrabsProgressBar;
};

/// Makes the crabs, lets them out a few at a time, and counts the captures.
class C_CrabsPool : public Behaviour<CrabsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetPool();
  void f_StartLevel(ShipType shipType);

  /// Lets every waiting crab try for its next stop.
  void f_UpdatePoints();
  void f_IncreaseCompleted();
  void f_DecreaseCurrentlyOnScene() { --m_currOnScene; }

  C_CrabsCrab& f_GetCrab(size_t number) const { return *mmc_CrabsCrab.at(number); }
  int f_GetCurrentlyOnScene() const { return m_currOnScene; }
  int f_GetMaxPerLevel() const { return m_maxPerLevel; }
  size_t f_GetMaxSpawn() const { return m_maxSpawn; }
  int captures() const { return m_completed; }

 private:
  void f_FillPool();
  void f_Out() { release(drawBatch()); }
  Routine countTime();
  int drawBatch() const;
  void release(int count);

  ShipType m_shipType = ShipType::ship_0;
  int m_currOnScene = 0;  // out and not yet captured
  int m_completed = 0;
  std::vector<C_CrabsCrab*> mmc_CrabsCrab;
};

}  // namespace game
