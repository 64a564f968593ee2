#pragma once

#include "shell/common/game.h"

namespace game {

class C_SelectShipShipsPool;

struct SelectShipArrowData {
  int m_arrow;  // the way it slides the row: -1 brings the next ship, 1 the one before
  Link<C_SelectShipShipsPool> mc_SelectShipsPool;
};

/// Its collider is tagged "arrow".
class C_SelectShipArrow : public Behaviour<SelectShipArrowData> {
 public:
  using Behaviour::Behaviour;

  void f_Click() { start("click", click()); }

 private:
  /// It may have been switched off while pressed in.
  void onEnable() override { object().setLocalScale(Vec3{1}); }
  Routine click();
};

struct SelectShipsArrowsData {
  std::array<Object*, 2> mmh_objArrow;  // to the ship before, and to the next
  Link<C_SelectShipShipsPool> mc_SelectShipsPool;
};

/// Shows only the arrows that lead to a ship.
class C_SelectShipsArrows : public Behaviour<SelectShipsArrowsData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() { f_SetArrows(0); }
  void f_SetArrows(int ship);
};

}  // namespace game
