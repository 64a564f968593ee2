#pragma once

#include "games/helping/collect/items_pool.h"
#include "shell/common/player.h"
#include "shell/common/scene_type.h"
#include "shell/common/ships_pool.h"
#include "shell/scene_root.h"
#include "story/kit/story_ships.h"

namespace game {

using C_CollectBear = Bear;
using C_CollectShip = MooredShip;
using C_CollectShipsPool = ShipsPoolOf<C_CollectShip>;

class C_CollectPlayer : public Player {
 public:
  C_CollectPlayer(C_CollectBear& bear, C_Box* box) : Player({bear, box}, "catch_things1") {}
};

struct LevelCollectData {
  C_CollectItemsPool& mc_CollectItemsPool;
  C_CollectItemsBar& mc_CollectItemsBar;
  C_CollectHook& mc_CollectHook;
  C_CollectShipsPool& mc_CollectShipsPool;
  C_CollectPlayer& mc_CollectPlayer;
};

/// The foxes' things float among rubbish. A tap sends out the claw, and the game is won when the water is clear.
class C_LevelCollect : public Behaviour<LevelCollectData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_CollectPlayer.f_EndLevel(); }
};

}  // namespace game
