/*
 * Moves the gift box between deck and shore. The tag under a drop decides: the handover's tag
 * sends the box to its resting point, and anything else returns it to the current ship and
 * restarts the hint.
 */
#include "story/ending/gift_holder.h"

namespace game {
namespace {

constexpr int kAshoreOrder = 8;  // of the box, once it has left the deck

}  // namespace

GiftHolder::GiftHolder(const GiftHolderData& data, Curve hop, Handover handover)
    : Behaviour(data, DragHolderData{std::move(hop), data.mc_Box.object()},
                Grip{.pickTag = "box", .isAudible = handover.isAudible, .glidesIntoHop = true}),
      handover_(handover) {}

void GiftHolder::onPickUp() { mc_Box.sprite().sorting = {Layer::FrontalEnvironment, kAshoreOrder}; }

void GiftHolder::f_CheckAnimal(const Hits& hits) {
  if (hits.taggedThrough(handover_.dropTag)) return f_ToPort();
  f_ToShip();
  mc_Help->f_StartTimer();
}

void GiftHolder::f_ToShip() {
  mc_Box.sprite().sorting = Layer::Box;
  start("toShip", toShip());
}

Routine GiftHolder::toShip() {
  Object& spot = mc_ShipsPool.f_GetCurrentShip().f_GetBoxSpot();
  co_await moveOnto(spot, spot.position() + kHopHeight);
}

Routine GiftHolder::toPort() {
  // Without glidesFromFinger the box starts kHopHeight above its resting point, wherever it was
  // dropped.
  const Vec3 from = handover_.glidesFromFinger ? mh_objHeld.position() : mh_objBoxPointTransf.position() + kHopHeight;
  co_await moveOnto(mh_objBoxPointTransf, from);
  // Set after the move but before onDelivered, so overrides run with the flag already true.
  m_isOnBoard = true;
  mc_Box.sprite().sorting = {handover_.deliveredLayer, kAshoreOrder};
  onDelivered();
}

}  // namespace game
