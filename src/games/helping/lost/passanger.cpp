/*
 * Seats one animal by type, and has the houses filled and emptied along with it.
 */
#include "games/helping/lost/passanger.h"

namespace game {

void PassangerSeat::seat(PassangerType type) {
  mh_SkelAnimation = &object().instantiate(mmh_objAnimalPrefabs.at(indexOf(type)), "obj" + std::string(nameOf(type)));
}

void PassangerSeat::clear() {
  // The exchange leaves null behind, so clearing an empty seat does nothing.
  if (Skeleton* animal = std::exchange(mh_SkelAnimation, nullptr)) animal->object().destroy();
}

void C_LostPassanger::f_SetPassanger(PassangerType type) {
  seat(type);
  mc_LostHousesPool.f_FillHouses(type);
}

void C_LostPassanger::f_ResetPassanger() {
  mc_LostHousesPool.emptyHouses();
  clear();
}

}  // namespace game
