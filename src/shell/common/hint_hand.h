#pragma once

#include "shell/common/motions.h"

namespace game {

struct HintHandData {
  Object& mh_objHelp;  // shown and hidden; the component itself sits elsewhere and stays on
  Sprite& mh_objHandSprRend;
};

/// The hand that shows the child what to touch. A scene's own help says when and where, out of these steps.
class HintHand : public Behaviour<HintHandData> {
 public:
  using Behaviour::Behaviour;

  /// Off, transparent and at its own size, with nothing pending.
  virtual void f_ResetHelp();

  /// Whether there is a hand to be seen.
  bool isInSight() const { return mh_objHelp.isActive() && mh_objHandSprRend.color.a > 0; }

 protected:
  static constexpr float kFadeRate = 4;
  static constexpr float kPulseRate = 2;  // of each half of a pulse
  static constexpr Vec3 kPulseScale = flatScale(1.25f);

  Object& hand() const { return mh_objHandSprRend.object(); }

  /// Switches the hint on with the hand at its own size on `position`, and plays the tip sound.
  void appearAt(Vec2 position, bool withSound = true);

  auto fadeIn(Ease shape = ease::linear, float rate = kFadeRate) {
    return fade(mh_objHandSprRend, kClear, kWhite, rate, shape);
  }
  /// From whatever colour it has now.
  auto fadeOut(Ease shape = ease::linear, float rate = kFadeRate) {
    return fade(mh_objHandSprRend, mh_objHandSprRend.color, kClear, rate, shape);
  }
  auto grow(Ease shape = ease::linear) { return resize(hand(), Vec3{1}, kPulseScale, kPulseRate, shape); }
  auto shrink(Ease shape = ease::linear) { return resize(hand(), kPulseScale, Vec3{1}, kPulseRate, shape); }
  /// One pulse of a second, shaped by a curve.
  auto pulse(const Curve& shape) {
    return animate(1, [this, &shape](float step) { hand().setLocalScale(lerp(Vec3{1}, kPulseScale, shape(step))); });
  }

  /// Fades out, then switches the hint off.
  Routine vanish(Ease shape = ease::linear);
};

}  // namespace game
