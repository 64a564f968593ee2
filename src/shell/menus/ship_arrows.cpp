/*
 * Presses an arrow in, lets it out and then slides the row, and hides arrows at the row's ends.
 */
#include "shell/menus/ship_arrows.h"

#include "shell/menus/select_ship.h"

namespace game {

Routine C_SelectShipArrow::click() {
  constexpr float kPressedScale = 0.95f;
  constexpr float kPressTime = 0.13f;  // seconds
  object().setLocalScale(flatScale(kPressedScale));
  co_await seconds(kPressTime);
  object().setLocalScale(Vec3{1});
  // The scale is restored first, since f_Move may switch this very arrow off.
  mc_SelectShipsPool->f_Move(m_arrow);
}

void C_SelectShipsArrows::f_SetArrows(int ship) {
  mmh_objArrow[0]->setActive(ship > 0);
  // With 3 ships, ship 2 fails 2 < 2 and the arrow is hidden.
  mmh_objArrow[1]->setActive(ship < mc_SelectShipsPool->f_GetShipsNumber() - 1);
}

}  // namespace game
