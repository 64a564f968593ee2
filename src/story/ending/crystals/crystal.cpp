#include "story/ending/crystals/crystal.h"

namespace game {
namespace {

constexpr int kOrderInBox = 2;
constexpr int kOrderOutside = 10;

}  // namespace

void C_TalkEndBox0_Crystal::f_ResetCrystal() {
  object().setLocalScale(Vec3{1});
  f_ReturnToBox();
  mh_collider.setEnabled(true);
  stop("glowing");
  mh_objGlowingSprRend.color = fullGlow_;
  mh_objGlowingSprRend.object().setActive(false);
}

void C_TalkEndBox0_Crystal::f_StartFollow() {
  object().setRotation(kNoRotation);
  mh_objThisSprRend.sorting.order = kOrderOutside;
}

void C_TalkEndBox0_Crystal::f_ReturnToBox() {
  mh_objThisSprRend.sorting.order = kOrderInBox;
  object().setLocalRotation(mh_objParentTransf.localRotation());
  object().setLocalPosition(Vec3{0});
}

void C_TalkEndBox0_Crystal::f_SetOnPoint(Vec3 pointPos, Vec3 pointScale) {
  object().setPosition(pointPos);
  object().setLocalScale(pointScale);
  mh_collider.setEnabled(false);
  f_SetGlowing();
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

void C_TalkEndBox0_CrystalPoint::showCircle(bool isShown) {
  mh_objCircleSprRend.color = isShown ? kWhite : kClear;
  mh_collider.setEnabled(isShown);
}

}  // namespace game
