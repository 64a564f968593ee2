#pragma once

#include "shell/common/player.h"
#include "shell/common/ships_pool.h"
#include "shell/scene_root.h"

namespace game {

using C_MainMenuBear = Bear;
using C_MainMenuPlayer = Player;
using C_MainMenuShip = Ship;
using C_MainMenuShipsPool = ShipsPoolOf<C_MainMenuShip>;

struct MainMenuAnimalsData {
  std::vector<Object*> mmh_objAnimals;
};

/// Shows one of its animals, chosen anew whenever it is switched on.
class C_MainMenuAnimals : public Behaviour<MainMenuAnimalsData> {
 public:
  using Behaviour::Behaviour;

 private:
  void onEnable() override;
};

struct MainMenuData {
  C_MainMenuPlayer& mc_MainMenuPlayer;
  C_MainMenuShipsPool& mc_MainmenuShipsPool;
  Object& mh_buttonRate;
};

/// The cub sails by on any ship with any box; neither has a bearing on the voyage.
class C_MainMenu : public Behaviour<MainMenuData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

  /// For the rest of the launch.
  void ButtonRateHide() { mh_buttonRate.setActive(false); }

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
