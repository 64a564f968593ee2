#pragma once

#include "games/helping/drown/animals_pool.h"
#include "games/helping/drown/help.h"
#include "games/helping/drown/life_buoy.h"
#include "shell/common/player.h"
#include "shell/scene_root.h"

namespace game {

using C_DrownBear = Bear;

struct DrownPlayerData {
  C_DrownAnimalsPool& mc_DrownAnimalsPool;
  C_DrownHelp& mc_DrownHelp;
};

class C_DrownPlayer : public Behaviour<DrownPlayerData, Player> {
 public:
  C_DrownPlayer(DrownPlayerData data, C_DrownBear& bear)
      : Behaviour(data, PlayerData{bear, nullptr}, "lifebuoy_idle") {}

  void f_EndLevel() override;
};

struct LevelDrownData {
  C_DrownAnimalsPool& mc_DrownAnimalsPool;
  C_DrownLifeBuoy& mc_DrownLifeBuoy;
  C_DrownPlayer& mc_DrownPlayer;
  C_DrownShipPoints& mc_DrownShipPoints;
  C_DrownHelp& mc_DrownHelp;
};

/// Three animals are in the water. A tap throws the lifebuoy, and an animal that it touches is pulled on board.
class C_LevelDrown : public Behaviour<LevelDrownData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_DrownPlayer.f_EndLevel(); }
};

}  // namespace game
