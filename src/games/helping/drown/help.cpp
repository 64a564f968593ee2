/*
 * Runs the hint as a cycle: a countdown, then a hand that pulses over an animal still in the
 * water, then the countdown again. While the hand shows, two routines share it: showHelp sets its
 * scale and alpha, and followAnimal sets its position. followAnimal runs only as long as showHelp
 * does. f_HideHelp breaks the cycle at whatever stage it has reached.
 */
#include "games/helping/drown/help.h"

namespace game {

Routine C_DrownHelp::startTimer() {
  co_await countDown(m_timer);
  if (!mc_DrownAnimalsPool.areAllRescued()) f_ShowHelp();
}

void C_DrownHelp::f_ShowHelp() {
  appearAt(hand().position());
  start("showHelp", showHelp());
  start("followAnimal", followAnimal());
}

// It fades in while it first grows, and out while it last shrinks.
Routine C_DrownHelp::showHelp() {
  // Read once before the animation, because the animation itself changes the alpha.
  const bool fadesIn = mh_objHandSprRend.color.a < 1;
  co_await animate(kPulseRate, [this, fadesIn](float step) {
    hand().setLocalScale(lerp(Vec3{1}, kPulseScale, smoothstep(step)));
    if (fadesIn) mh_objHandSprRend.color.a = smoothstep(step);
  });
  co_await shrink(ease::smooth);
  co_await grow(ease::smooth);
  co_await animate(kPulseRate, [this](float step) {
    hand().setLocalScale(lerp(kPulseScale, Vec3{1}, smoothstep(step)));
    mh_objHandSprRend.color.a = 1 - smoothstep(step);
  });
  f_StartTimer();
}

Routine C_DrownHelp::followAnimal() {
  while (isRunning("showHelp")) {
    const int animal = mc_DrownAnimalsPool.f_GetDrowningAnimalNumber();
    if (animal < 0) co_return f_HideHelp();  // the last one came aboard under the hand
    hand().setPosition(mc_DrownAnimalsPool.f_GetDrowningAnimalPosition(animal));
    co_await nextFrame();
  }
}

void C_DrownHelp::f_HideHelp() {
  // This also ends a countdown in progress, so the hand stays away until f_StartTimer is called
  // again.
  stopAll();
  start("hideHelp", hideHelp());
}

Routine C_DrownHelp::hideHelp() {
  const Vec3 scale = hand().localScale();
  const float alpha = mh_objHandSprRend.color.a;
  co_await animate(kPulseRate, [this, scale, alpha](float step) {
    hand().setLocalScale(lerp(scale, Vec3{1}, smoothstep(step)));
    mh_objHandSprRend.color.a = lerp(alpha, 0, smoothstep(step));
  });
  mh_objHelp.setActive(false);
}

}  // namespace game
