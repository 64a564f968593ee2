#pragma once

#include "games/helping/fishing/fishes_pool.h"
#include "shell/common/player.h"
#include "shell/common/scene_type.h"
#include "shell/common/ships_pool.h"
#include "shell/scene_root.h"
#include "story/kit/story_ships.h"

namespace game {

using C_FishingBear = Bear;
using C_FishingPlayer = Player;
using C_FishingShip = MooredShip;
using C_FishingShipsPool = ShipsPoolOf<C_FishingShip>;

struct LevelFishingData {
  C_FishingFishesPool& mc_FishingFishesPool;
  C_FishingProgressBar& mc_FishingProgressBar;
  C_FishingNet& mc_FishingNet;
  C_FishingShipsPool& mc_FishingShipsPool;
  C_FishingPlayer& mc_FishingPlayer;
};

/// Fish swim by under the ship. A tap casts the net, and the game is won when the panda's bucket has enough.
class C_LevelFishing : public Behaviour<LevelFishingData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_FishingPlayer.f_EndLevel(); }
};

}  // namespace game
