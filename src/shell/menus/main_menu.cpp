/*
 * Varies the menu by choosing an animal, a ship and a box at random.
 */
#include "shell/menus/main_menu.h"

#include "services/extras/zirk_extra.h"

namespace game {

void C_MainMenuAnimals::onEnable() {
  // The animal from the last time is still on, so all go off before one is chosen.
  for (Object* animal : mmh_objAnimals) animal->setActive(false);
  mmh_objAnimals[random().index(mmh_objAnimals.size())]->setActive(true);
}

void C_MainMenu::f_ResetLevel() {
  mc_MainmenuShipsPool.f_ResetShip();
  mc_MainMenuPlayer.f_ResetPlayer();
}

void C_MainMenu::f_StartLevel(const SceneArgs&) {
  // The cast relies on ship types numbered from 0 without gaps.
  mc_MainmenuShipsPool.f_SetShip(static_cast<ShipType>(random().index(kShipCount)));
  mc_MainMenuPlayer.f_SetPlayer(static_cast<BoxType>(random().index(kBoxCount)));
  if (ZirkExtra::isRated()) ButtonRateHide();
}

}  // namespace game
