/*
 * Chooses the hint by the box state: the drag while it is closed, pulses just above the target
 * once it is open.
 */
#include "story/ending/help.h"

namespace game {

void EndingHelp::f_ShowHelp(bool boxIsOpened) {
  constexpr Vec3 kOverTheBox{0, 0.15f, 0};
  if (boxIsOpened) {
    appearAt(m_to() + kOverTheBox);
    start("showHelpPoint", showHelpPoint());
  } else {
    appearAt(m_from());
    start("showHelpDist", showHelp());
  }
}

Routine EndingHelp::showHelpPoint() {
  co_await fadeIn(ease::smooth);
  co_await pulseThrice();
  co_await fadeOut(ease::smooth);
  // Restarting the timer brings the pulses back after another idle time.
  f_StartTimer();
}

Routine EndingHelp::pulseThrice() {
  for (int pulses = 0; pulses < 3; ++pulses) {
    co_await grow();
    co_await shrink();
  }
}

}  // namespace game
