/*
 * Shows a pointing hand when the child has been idle. A timer counts down and starts the pulses,
 * which lead straight into another round while nothing is built, or else into a fade and a new
 * countdown. An action reported through `postpone` stops whichever of these is running and starts
 * the wait afresh.
 */
#include "games/helping/seahorse/help.h"

namespace game {
namespace {

constexpr size_t kHintedParts = 4;
constexpr int kPulses = 2;
constexpr Vec2 kAboveFoot{0, 0.2f};

}  // namespace

void C_SeahorseHelp::f_StartTimer() {
  f_StopTimer();
  if (!mc_SeahorseHouse.f_CheckState()) start("startTimer", startTimer());
}

void C_SeahorseHelp::f_Interupt() {
  stopAll();
  start("hideHand", hideHand());
}

void C_SeahorseHelp::postpone() {
  // Goes first, because its `stopAll` would end a timer started before it.
  f_Interupt();
  f_StartTimer();
}

Vec2 C_SeahorseHelp::target() const {
  const std::optional<size_t> carried = mc_SeahorseBathyscaphe.f_GetPartNumber();
  const Vec2 foot = carried ? mc_SeahorseHouse.f_GetPart(*carried).position()
                            : mc_SeahorseMaterialsPool.f_GetPartPosition(mc_SeahorseHouse.nextPart());
  return foot + kAboveFoot;
}

bool C_SeahorseHelp::hasHintsLeft() const { return mc_SeahorseHouse.f_GetCompletedNumber() < kHintedParts; }

Routine C_SeahorseHelp::startTimer() {
  co_await countDown(m_time);
  // With four of the six parts built, the countdown ends without a hand.
  if (hasHintsLeft()) f_ShowOnPoint();
}

void C_SeahorseHelp::f_ShowOnPoint() {
  appearAt(target());
  start("showOnPoint", showOnPoint());
}

Routine C_SeahorseHelp::showOnPoint() {
  if (!isInSight()) co_await fadeIn();
  for (int pulsed = 0; pulsed < kPulses; ++pulsed) {
    co_await pulse(m_animScale);
    co_await nextFrame();
  }
  // Until the child has built something, the hand does not rest.
  mc_SeahorseHouse.f_GetCompletedNumber() == 0 ? f_ShowOnPoint() : postpone();
}

Routine C_SeahorseHelp::hideHand() { co_await fadeOut(); }

}  // namespace game
