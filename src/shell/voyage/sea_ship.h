#pragma once

#include "shell/common/player.h"
#include "shell/common/ships_pool.h"
#include "shell/voyage/sky.h"

namespace game {

class C_LevelSea;

using C_SeaBear = Bear;
using C_SeaPlayer = GreetingPlayer;

struct SeaShipData {
  C_SeaPlayer& mc_SeaPlayer;
  C_SeaWeatherFadder& mc_SeaWeatherFadder;
  Link<C_LevelSea> mc_LevelSea;
};

/// The hub's ship. It keeps its place while the lanes slide by, and moves only to arrive, which changes the scene.
class C_SeaShip : public Behaviour<SeaShipData, Ship> {
 public:
  using Behaviour::Behaviour;

  /// Arrives at that stop, in the way that suits its trouble.
  void f_MoveToEnd(size_t gameNumber);
  void f_MoveToLighthouse();

 private:
  void onEnable() override;
  void leaveScene() override;
  void f_SetFearAnimation();
};

using C_SeaShipsPool = ShipsPoolOf<C_SeaShip>;

}  // namespace game
