#pragma once

#include "games/hazard/weather/help.h"
#include "games/hazard/weather/tilt.h"
#include "shell/common/ship.h"

namespace game {

struct WeatherShipData {
  Curve m_AnimRot;  // degrees of further heel, over one cycle of rocking
  Object& mh_objLeftBorder;
  Object& mh_objRightBorder;
  Skeleton& mh_skelAnimationBear;
  float m_speed;  // of the drift, in units a second
  WeatherHelp& mc_Help;
  WeatherTilt& mc_Tilt;
};

/// A ship that the weather throws to one side, where it heels and rocks until it is brought back. The hull's parent
/// must lie at x = 0 and not be scaled. A side is -1 for the left and 1 for the right.
class WeatherShip : public Behaviour<WeatherShipData, Ship> {
 public:
  WeatherShip(WeatherShipData data, ShipData ship) : Behaviour(std::move(data), ship, Mooring{.sprayScale = 0}) {}

  void f_StartTilting() override { f_VertTilt(); }
  /// Upright in the middle, and bobbing.
  void f_VertTilt();
  /// The cub cries out, and the ship heels and drifts.
  void f_MoveToBorder(int _side) { start("moveToBorder", moveToBorder(_side)); }
  /// From the end of the heel until the swipe.
  bool f_GetTiltingState() const { return m_isTilting; }
  /// The side that the hull is on; the very middle counts as the right.
  int f_ComparePosition() const { return hull().position().x < 0 ? -1 : 1; }

 protected:
  Object& hull() const { return mh_objThisTransf; }
  /// Ends the drift and the rocking, and takes the hint away.
  void breakFree();
  void calmTheCub();

 private:
  void f_Rotate(int _side);
  void f_Tilt(int _side);
  Routine moveToBorder(int side);
  Routine rotate(int side);
  Routine rock(int side);

  bool m_isTilting = false;
};

}  // namespace game
