#pragma once

#include "games/hazard/weather/ship.h"

namespace game {

class C_TornadoVortex;

struct TornadoShipData {
  Link<C_TornadoVortex> mc_TornadoVortex;
};

/// Is drawn towards each tornado, and sails straight back when that is sent away.
class C_TornadoShip : public Behaviour<TornadoShipData, WeatherShip> {
 public:
  using Behaviour::Behaviour;

  void f_MoveToCenter();
  /// Ends the drift and the rocking, and rights the ship where it is.
  void f_InteruptTilt();

 private:
  Routine moveToCenter();
  Routine interuptTilt();
};

}  // namespace game
