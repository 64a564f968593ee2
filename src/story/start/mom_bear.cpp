/*
 * Moves the parcel between quay and ship. A pick-up changes its drawing layer and hides the hint;
 * a drop either hops it aboard, after which the ship moves out, or settles it back on the quay and
 * restarts the hint's timer.
 */
#include "story/start/mom_bear.h"

namespace game {

void C_TalkStartMomBear::f_ResetBox() {
  resetDrag();
  mc_Box.f_ResetBox();
  mc_Box.sprite().sorting = Layer::Background;
  mh_objHeld.standOn(mh_objBoxPointTransf);
}

void C_TalkStartMomBear::onPickUp() {
  mc_Box.sprite().sorting = Layer::FrontalEnvironment;
  mc_TalkStartHelp->f_HideHelp();
}

void C_TalkStartMomBear::f_CheckShip(const Hits& hits) {
  if (hits.taggedThrough("Player")) return f_ToShip();
  f_ToPort();
  mc_TalkStartHelp->f_StartTimer();
}

void C_TalkStartMomBear::f_ToShip() {
  mc_Box.sprite().sorting = Layer::Box;
  start("toShip", toShip());
}

Routine C_TalkStartMomBear::toShip() {
  constexpr float kFarewellTime = 3;  // seconds
  C_TalkStartShip& ship = mc_TalkStartShipsPool.f_GetCurrentShip();
  co_await moveOnto(ship.f_GetBoxSpot(), ship.f_GetBoxSpot().position() + kHopHeight);
  // Set only once the hop is over: C_TalkStartPlayer polls it and then says goodbye, for which the
  // ship waits 3 seconds.
  m_isOnBoard = true;
  co_await seconds(kFarewellTime);
  ship.f_MoveOut();
}

Routine C_TalkStartMomBear::toPort() {
  co_await settleOn(mh_objBoxPointTransf);
  // Changed only after the parcel has settled, so it keeps its dragging layer on the way.
  mc_Box.sprite().sorting = Layer::Background;
}

}  // namespace game
