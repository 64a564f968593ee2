/*
 * Moves a crystal between its seat, the finger and a spot on the house, and makes it pulse once it
 * is placed. The glides into the box and onto a spot share the name "settle", so a single stop
 * ends either. `f_StartFollow` has to come before `f_Follow`, which reads the `m_toFinger` made
 * there.
 */
#include "story/ending/crystals/crystal.h"

namespace game {
namespace {

constexpr int kOrderInBox = 2;
constexpr int kOrderOutside = 10;

// Glides at no more than this, in units a second on average, so that one from across the screen is not a blur.
constexpr float kGlideSpeed = 3;

}  // namespace

void C_TalkEndBox0_Crystal::f_ResetCrystal() {
  // A glide still running would move the crystal out of its seat again.
  stop("settle");
  m_toFinger.reset();
  object().setLocalScale(Vec3{1});
  f_ReturnToBox();
  mh_collider.setEnabled(true);
  stop("glowing");
  // The pulse may have been stopped half faded, so the full colour is put back for the next time.
  mh_objGlowingSprRend.color = fullGlow_;
  mh_objGlowingSprRend.object().setActive(false);
}

void C_TalkEndBox0_Crystal::f_StartFollow() {
  // The crystal can be caught on its way back, and the glide would then pull against the finger.
  stop("settle");
  m_toFinger.emplace(object().position(), m_glideRate);
  object().setRotation(kNoRotation);
  mh_objThisSprRend.sorting.order = kOrderOutside;
}

void C_TalkEndBox0_Crystal::f_ReturnToBox() {
  mh_objThisSprRend.sorting.order = kOrderInBox;
  object().setLocalRotation(mh_objParentTransf.localRotation());
  object().setLocalPosition(Vec3{0});
}

void C_TalkEndBox0_Crystal::glideToBox() { start("settle", settleInBox()); }

// Set upright when it was taken, it leans back into its seat on the way.
Routine C_TalkEndBox0_Crystal::settleInBox() {
  const Vec3 from = object().position();
  const Vec3 seat = mh_objParentTransf.position();
  const Quat upright = object().localRotation();
  const Quat inSeat = mh_objParentTransf.localRotation();  // as `f_ReturnToBox` leaves it
  // With a rate of 4, a glide of 3 units would take a quarter of a second, at 12 units a second;
  // the limit stretches it to one second.
  co_await animate(rateWithin(m_glideRate, distance2D(from, seat), kGlideSpeed), [&](float step) {
    object().setPosition(lerp(from, seat, smoothstep(step)));
    object().setLocalRotation(slerp(upright, inSeat, smoothstep(step)));
  });
  // Until now the crystal has kept its outside order, so that it is drawn in front while it
  // travels.
  f_ReturnToBox();
}

void C_TalkEndBox0_Crystal::f_SetOnPoint(Vec3 pointPos, Vec3 pointScale) {
  // A placed crystal cannot be picked up again until `f_ResetCrystal` turns its collider back on.
  mh_collider.setEnabled(false);
  start("settle", settleOn(pointPos, pointScale));
  f_SetGlowing();
}

Routine C_TalkEndBox0_Crystal::settleOn(Vec3 pointPos, Vec3 pointScale) {
  const Vec3 from = object().position();
  const Vec3 scale = object().localScale();
  co_await animate(rateWithin(m_glideRate, distance2D(from, pointPos), kGlideSpeed), [&](float step) {
    object().setPosition(lerp(from, pointPos, smoothstep(step)));
    object().setLocalScale(lerp(scale, pointScale, smoothstep(step)));
  });
}

void C_TalkEndBox0_Crystal::f_SetGlowing() {
  mh_objGlowingSprRend.object().setActive(true);
  start("glowing", glowing());
}

Routine C_TalkEndBox0_Crystal::glowing() {
  constexpr float kPulseRate = 0.25f;
  while (true) {
    co_await animate(kPulseRate, [this](float step) {
      mh_objGlowingSprRend.color = lerp(fullGlow_, withAlpha(fullGlow_, 0), mh_GlowingAnimCurve(step));
    });
  }
}

// The circle and the collider change together, so a hidden spot cannot catch a crystal.
void C_TalkEndBox0_CrystalPoint::showCircle(bool isShown) {
  mh_objCircleSprRend.color = isShown ? kWhite : kClear;
  mh_collider.setEnabled(isShown);
}

}  // namespace game
