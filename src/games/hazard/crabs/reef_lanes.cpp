/*
 * Reads a lane's positions, fills the queue with crab numbers and frees the stops between games.
 */
#include "games/hazard/crabs/reef_lanes.h"

namespace game {

LanePoints C_CrabsReef::f_GetCoordinates() const {
  LanePoints points{};
  std::ranges::transform(mh_points, points.begin(), &Object::position);
  return points;
}

void C_CrabsReefLanes::f_ResetLevel() {
  f_ResetQueue();
  f_ResetReefs();
}

void C_CrabsReefLanes::f_SetQueue(size_t crabCount) {
  // Numbers are appended, so the queue must be empty first or crabs would be listed twice.
  for (size_t number = 0; number < crabCount; ++number) f_EnQueue(number);
}

void C_CrabsReefLanes::f_ResetReefs() {
  for (C_CrabsReef* lane : mc_CrabsReef) lane->f_SetStates();
  md_state_Center = true;
}

}  // namespace game
