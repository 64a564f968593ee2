#pragma once

#include "games/hazard/tornado/ship.h"
#include "games/hazard/weather/clear_sky.h"
#include "shell/common/ships_pool.h"

namespace game {

using C_TornadoShipsPool = ShipsPoolOf<C_TornadoShip>;

struct TornadoVortexData {
  Object& mh_objTornado;
  float m_distance;  // units that it travels, half of them beyond the screen's edge
  int m_maxTornados;
  float m_tornadoTimer;  // seconds from the ship's return to the next one
  C_TornadoShipsPool& mc_TornadoShipsPool;
  ClearSky& mc_TornadoClearSky;
};

/// Sends in the tornadoes, one at a time and each from a random side.
class C_TornadoVortex : public Behaviour<TornadoVortexData> {
 public:
  using Behaviour::Behaviour;

  void f_Reset();
  void f_StartLevel() { f_Release(); }
  void f_StartTimer() { start("timeRelease", timeRelease()); }
  /// Sends the tornado away, if it has the ship in its grip.
  void f_Hide();

  /// The side that the tornado is or was last on: -1 or 1, and 0 before the first.
  int f_ComparePositions() const { return static_cast<int>(glm::sign(mh_objTornado.position().x)); }
  int f_GetCompleted() const { return m_completed; }
  void f_IncreaseCompleted() { ++m_completed; }
  bool areAllSentAway() const { return m_completed >= m_maxTornados; }

 private:
  void f_Release() { start("release", release(random().side())); }
  void f_MoveIn(int _side);
  void f_MoveOut();
  Routine release(int side);
  Routine moveIn(float side);
  Routine moveOut();
  Routine timeRelease();

  int m_completed = 0;
  bool m_isOut = false;  // from a release until that tornado has gone
};

}  // namespace game
