#pragma once

#include "games/hazard/pirates/fruits_pool.h"
#include "shell/scene_root.h"

namespace game {

class C_PiratesPlayer : public Player {
 public:
  explicit C_PiratesPlayer(PlayerData data) : Player(data, "storm_idle") {}
};

struct LevelPiratesData {
  C_PiratesFruitsPool& mc_PiratesFruitsPool;
  C_PiratesPirateShip& mc_PiratesPirateShip;
  C_PiratesProgressPirates& mc_PiratesProgressPirates;
  C_PiratesHelp& mc_PiratesHelp;
  C_PiratesShipsPool& mc_PiratesShipsPool;
  C_PiratesPlayer& mc_PiratesPlayer;
};

/// Pirates fire fruit at the ship. A tap bursts a fruit, and after enough of them the pirates give up.
class C_LevelPirates : public Behaviour<LevelPiratesData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_PiratesPlayer.f_EndLevel(); }
};

}  // namespace game
