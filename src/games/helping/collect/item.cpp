/*
 * Takes a floating thing through its life: the claw's touch ends the drift, the thing rides the
 * rope until the throw is over, and then it flies to its bubble or to the can. The bar is told
 * only when the flight has landed, so the game cannot be won while the last thing is still in the
 * air.
 */
#include "games/helping/collect/item.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr float kFloatRadius = 0.075f;
constexpr float kFloatRate = 0.33f;
constexpr Vec2 kAboveGrabPoint{0, 0.0625f};
constexpr float kFlightRate = 1;
constexpr Sorting kOverTheBar{Layer::UI, 3};
constexpr float kScaleInBubble = 0.75f;
constexpr float kScaleInCan = 0.45f;
constexpr float kAlphaInCan = 0.5f;
constexpr float kCanOpensAt = 0.45f;  // share of the flight

}  // namespace

void C_CollectItem::f_toFloat() { start("toFloat", drift(object(), kFloatRadius, kFloatRate)); }

void C_CollectItem::onTrigger(Collider& other) {
  if (!other.hasTag("hook")) return;
  // The drift also moves this object, so it has to end before the claw takes over the position.
  stop("toFloat");
  // With the collider off, the claw cannot catch the same thing twice.
  mh_collider.setEnabled(false);
  mh_objRipple.setActive(false);
  // The ride is this object's own routine, so the stopAll() inside f_Grab(), which acts on the
  // hook, does not end it.
  f_FollowHook();
  mc_CollectHook.f_Grab();
}

Routine C_CollectItem::followHook() {
  co_await mc_CollectHook.carry(object(),
                                [this] { return Vec2(mc_CollectHook.f_GetGrabPointPosition()) + kAboveGrabPoint; });
  // carry() returns once the rope is in or another throw has begun, so the flight starts from
  // wherever the thing hangs then.
  m_isTrash ? f_ToTrashCan() : f_ToBubble();
}

void C_CollectItem::f_ToBubble() {
  C_Audio::f_PlayFX(Fx::Item);
  start("toBubble", toBubble());
}

Routine C_CollectItem::toBubble() {
  const Flight flight = flightTo(mc_CollectItemsBar.f_GetPosition(m_itemBubble), kScaleInBubble);
  mh_objThisSprRend.sorting = kOverTheBar;
  co_await animate(kFlightRate, [&](float step) { showFlight(flight, step); });
  mc_CollectItemsBar.f_SetItem(m_itemBubble, true, m_itemId);
  object().setActive(false);
}

void C_CollectItem::f_ToTrashCan() {
  C_Audio::f_PlayFX(Fx::Trash);
  start("toTrashCan", toTrashCan());
}

Routine C_CollectItem::toTrashCan() {
  const Flight flight = flightTo(mh_objTrashCan.position(), kScaleInCan);
  co_await animate(kFlightRate, [&](float step) {
    showFlight(flight, step);
    mh_objThisSprRend.color.a = lerp(1, kAlphaInCan, step);
    // Below 0.45 the flag is left alone. The first step at or past it swaps false for true and
    // goes on to open the can; later steps find true and return.
    if (step < kCanOpensAt || std::exchange(m_isOpened, true)) return;
    mh_skelAnimTrashCan.playOnce("open");
    C_Audio::f_PlayFX(Fx::TrashCan);
  });
  mh_skelAnimTrashCan.queueOnce("close");
  mc_CollectItemsBar.f_SetItem(true);
  object().setActive(false);
}

C_CollectItem::Flight C_CollectItem::flightTo(Vec2 end, float endScale) const {
  // The end keeps the object's own z, so the flight changes only x and y.
  return {object().position(), {end, object().position().z}, object().localScale(), flatScale(endScale)};
}

void C_CollectItem::showFlight(const Flight& flight, float step) {
  // The curve's height counts less as the flight goes on: a height of 2 adds 2 at step 0, 1 at
  // step 0.5 and nothing at step 1.
  object().setPosition(lerp(flight.start + Vec3{0, m_animY(step), 0}, flight.end, step));
  object().setLocalScale(lerp(flight.startScale, flight.endScale, step));
}

}  // namespace game
