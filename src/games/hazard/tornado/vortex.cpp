/*
 * Sends tornadoes in and out, and pulls the ship along with each. A release slides one in and
 * starts the ship's drift to the same side; f_Hide counts it, slides it out and sends the ship
 * home. The ship then starts the timer for the next release, unless enough have been sent away, in
 * which case the sky clears.
 */
#include "games/hazard/tornado/vortex.h"

namespace game {
namespace {

constexpr float kFirstCalm = 3;  // seconds
constexpr float kTravelRate = 0.25f;

}  // namespace

void C_TornadoVortex::f_Reset() {
  m_isOut = false;
  m_completed = 0;
  mh_objTornado.setActive(false);
  mh_objTornado.setPosition({0, mh_objTornado.position().y, 0});
}

Routine C_TornadoVortex::timeRelease() {
  co_await countDown(m_tornadoTimer);
  f_Release();
}

Routine C_TornadoVortex::release(int side) {
  while (m_isOut) co_await nextFrame();
  // Claimed before the first calm, so that no other release can get past the wait above in the
  // meantime. Only the end of moveOut or a reset gives it back.
  m_isOut = true;
  if (m_completed == 0) co_await seconds(kFirstCalm);
  f_MoveIn(side);
}

void C_TornadoVortex::f_MoveIn(int _side) {
  start("moveIn", moveIn(static_cast<float>(_side)));
  mc_TornadoShipsPool.f_GetCurrentShip().f_MoveToBorder(_side);
}

Routine C_TornadoVortex::moveIn(float side) {
  const Vec3 edge{side * screen().halfWidth(), mh_objTornado.position().y, 0};
  const Vec3 halfWay{side * m_distance / 2, 0, 0};
  mh_objTornado.setActive(true);
  // Starts and ends half the distance either side of the screen's edge. With a half width of 5, a
  // distance of 4 and side 1, it slides from 7 to 3.
  co_await slide(mh_objTornado, edge + halfWay, edge - halfWay, kTravelRate);
}

void C_TornadoVortex::f_Hide() {
  C_TornadoShip& ship = mc_TornadoShipsPool.f_GetCurrentShip();
  // A swipe with no ship in trouble must not count a tornado.
  if (!ship.f_GetTiltingState()) return;
  f_MoveOut();
  ship.f_MoveToCenter();
}

void C_TornadoVortex::f_MoveOut() {
  // Both routines slide the same object, so the way in must end before the way out begins.
  stop("moveIn");
  f_IncreaseCompleted();
  start("moveOut", moveOut());
}

Routine C_TornadoVortex::moveOut() {
  const Vec3 from = mh_objTornado.position();
  const Vec3 way{glm::sign(from.x) * m_distance, 0, 0};
  co_await slide(mh_objTornado, from, from + way, kTravelRate);
  mh_objTornado.setActive(false);
  m_isOut = false;
  if (areAllSentAway()) mc_TornadoClearSky.f_ClearSky();
}

}  // namespace game
