/*
 * Runs the hint as a cycle: wait for the holder, count down, show the drag, then start the timer
 * again.
 */
#include "story/kit/drag_hint.h"

namespace game {

Routine DragHint::startTimer() {
  co_await until([this] { return mc_Holder->f_GetTalkState(); });
  co_await countDown(m_timer);
  f_ShowHelp();
}

void DragHint::f_ShowHelp() {
  appearAt(m_from());
  start("showHelp", showHelp());
}

Routine DragHint::showHelp() {
  const Vec3 target = m_to();
  co_await fadeIn(ease::smooth);
  co_await glide(hand(), target, {m_smoothTime, m_maxSpeed});
  co_await fadeOut(ease::smooth);
  f_StartTimer();
}

void DragHint::f_HideHelp() {
  // Must come first, or it would also stop the fade started below.
  stopAll();
  start("hideHelp", vanish(ease::smooth));
}

}  // namespace game
