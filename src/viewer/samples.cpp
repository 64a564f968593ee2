/*
 * Drives an object along two curves, a slide that starts over and a dusk that repeats, each from
 * its own step between 0 and 1.
 */
#include "viewer/samples.h"

#include "shell/common/math.h"

namespace game {

void test::update() {
  // exchange sets the flag and returns its old value, so a new timer starts only after the last
  // one has cleared it.
  if (!std::exchange(isLerping, true)) start("timer", timer());
}

Routine test::timer() {
  const auto show = [this](float diagonal, float step) {
    object().setPosition(lerp(Vec3{diagonal, diagonal, 0}, Vec3{0, 1, 0}, step));
  };
  co_await animate(1, [&show](float step) { show(C_Math::QuarterCircle(0, 1, step, true), step); });
  co_await animate(1, [&show](float step) { show(C_Math::QuarterCircle(1, 0, step, false), step); });
  isLerping = false;
}

void RepeatingSlide::update() {
  // The cap makes the step exactly 1 at the end, so the end point is shown for a frame and the
  // equality test below holds.
  m_step = std::min(m_step + rate_ * frameTime(), 1.0f);
  object().setPosition(lerp(_startPos, _endPos, m_step));
  if (m_step == 1) m_step = 0;
}

Routine test3::duskGradient() {
  constexpr float kSkyRate = 0.33f;  // the sun and clouds fade at a rate of 1
  constexpr float kDuskTime = 2;     // seconds
  while (true) {
    co_await animate(kSkyRate, [this](float step) {
      mh_objThisSprRend.color = m_gradient(step);
      // step / 0.33 reaches 1 after one second, while the sky takes about three; lerp stops at its
      // end, so the sun stays clear.
      mh_objSunSprRend.color = lerp(kWhite, kClear, step / kSkyRate);
      for (Sprite* cloud : mmh_clouds) cloud->color = mh_objSunSprRend.color;
    });
    co_await seconds(kDuskTime);
  }
}

}  // namespace game
