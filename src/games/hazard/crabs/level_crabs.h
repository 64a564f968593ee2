#pragma once

#include "games/hazard/crabs/cannon.h"
#include "games/hazard/crabs/crabs_pool.h"
#include "shell/common/player.h"
#include "shell/common/ships_pool.h"
#include "shell/scene_root.h"

namespace game {

using C_CrabsBear = Bear;
using C_CrabsShip = Ship;
using C_CrabsShipsPool = ShipsPoolOf<C_CrabsShip>;

class C_CrabsPlayer : public Player {
 public:
  explicit C_CrabsPlayer(PlayerData data) : Player(data, "fear_crabs") {}
};

struct LevelCrabsData {
  C_CrabsPool& mc_CrabsPool;
  C_CrabsReefLanes& mc_CrabsReefLanes;
  C_CrabsBubblesPool& mc_CrabsBubblesPool;
  C_CrabsCannon& mc_CrabsCannon;
  C_CrabsPlayer& mc_CrabsPlayer;
  C_CrabsShipsPool& mc_CrabsShipsPool;
  C_CrabsProgressBar& mc_CrabsProgressBar;
};

/// Crabs come up the reef and pelt the ship with fruit. A tap shoots a bubble, which carries a crab away.
class C_LevelCrabs : public Behaviour<LevelCrabsData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_CrabsPlayer.f_EndLevel(); }
};

}  // namespace game
