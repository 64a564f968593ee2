#include "shell/common/ships_pool.h"

namespace game {

// The crew is stood exactly on its spots: merely re-parenting would keep the tilt or shrinking of the last visit.

void ShipsPool::f_SetShip(ShipType _number) {
  m_currShipNumber = _number;
  Ship& ship = f_GetCurrentShip();
  ship.object().setActive(true);
  ship.f_StartTilting();
  mh_objBearTransf.standOn(ship.f_GetBearSpot());
  if (mh_objPassangerTransf) mh_objPassangerTransf->standOn(ship.f_GetPassangerSpot());
  if (mh_objBoxTransf) mh_objBoxTransf->standOn(ship.f_GetBoxSpot());
}

void ShipsPool::f_ResetShip() {
  for (Object* member : {&mh_objBearTransf, mh_objPassangerTransf, mh_objBoxTransf}) {
    if (member) member->standOn(mh_objPlayerTransf);
  }
  for (Ship* ship : mmh_ships) ship->f_StopTilting();
}

}  // namespace game
