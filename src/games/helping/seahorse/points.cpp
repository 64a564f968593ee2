/*
 * Keeps track of the free spots for the materials, and matches stops to positions and taps to
 * stops.
 */
#include "games/helping/seahorse/points.h"

namespace game {

std::optional<size_t> C_SeahorsePoints::f_GetRandomPoint() {
  // Without a free spot the search below would never end.
  if (std::ranges::count(md_pointsState, true) == 0) return std::nullopt;
  size_t point = random().index(md_pointsState.size());
  while (!f_GetPoinState(point)) point = random().index(md_pointsState.size());
  take(point);
  return point;
}

Vec3 C_SeahorseBathyscapheLine::f_GetPointPosition(int point) const {
  if (point == kLeft) return mh_objLeftPoint.position();
  return (point == kRight ? mh_objRightPoint : mh_objCenterPoint).position();
}

int C_SeahorseBathyscapheLine::stopAt(float x) {
  constexpr float kCentreReach = 0.4f;  // units to each side
  // The edges belong to the centre: -0.4 and 0.4 both give `kCentre`.
  if (x < -kCentreReach) return kLeft;
  return x > kCentreReach ? kRight : kCentre;
}

}  // namespace game
