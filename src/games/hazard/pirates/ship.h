#pragma once

#include "shell/common/ships_pool.h"

namespace game {

/// The cub's ship, which wobbles when a fruit bursts on it.
class C_PiratesShip : public Ship {
 public:
  using Ship::Ship;

  void f_StartTilting() override;
  /// A hit during a wobble is dropped.
  void f_HitTilt();

 private:
  Routine hitTilt();

  bool m_isAnimated = false;
};

class C_PiratesShipsPool : public ShipsPoolOf<C_PiratesShip> {
 public:
  using ShipsPoolOf::ShipsPoolOf;

  C_PiratesShip& f_CurrentShip() const { return f_GetCurrentShip(); }
};

}  // namespace game
