#pragma once

#include "games/helping/village/passanger.h"
#include "shell/common/player.h"

namespace game {

using C_VillageBear = Bear;

struct VillagePlayerData {
  C_VillagePassanger& mc_Passanger;
};

class C_VillagePlayer : public Behaviour<VillagePlayerData, Player> {
 public:
  C_VillagePlayer(VillagePlayerData data, C_VillageBear& bear, C_Box* box) : Behaviour(data, PlayerData{bear, box}) {}

  void f_ResetPlayer() override;
  void f_SetPlayer(PassangerType passanger, BoxType box);
  void f_EndLevel() override;
};

struct LevelVillageData {
  C_VillagePlayer& mc_VillagePlayer;
  C_VillageShipsPool& mc_VillageShipsPool;
};

/// The ship lies before three houses, and the child drags the passenger to the one that shows its face.
class C_LevelVillage : public Behaviour<LevelVillageData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_VillagePlayer.f_EndLevel(); }
};

}  // namespace game
