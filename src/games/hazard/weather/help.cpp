/*
 * Shows the swipe hint after a timer and repeats it until it is hidden. A tip loops through
 * showHelp with its arrow left on, while a reminder fades out whole and starts a new timer.
 * m_isShowing keeps waiting timers from starting a second show over the first.
 */
#include "games/hazard/weather/help.h"

namespace game {

void WeatherHelp::f_ResetHelp() {
  HintHand::f_ResetHelp();
  mh_objArrowSprRend.color = kClear;
  m_isShowing = m_asTip = false;
}

Routine WeatherHelp::startTimer(Mode mode) {
  co_await countDown(m_timer);
  while (m_isShowing) co_await nextFrame();
  // The side is read only now, after the waits, so the hint fits where the trouble is at this
  // moment.
  f_ShowHelp(troubleSide(), mode);
}

void WeatherHelp::f_ShowHelp(int _side, Mode _mode) {
  m_isShowing = true;
  if (isTeaching()) m_asTip = true;
  start("showHelp", showHelp(_side, _mode));
}

Routine WeatherHelp::showHelp(int side, Mode mode) {
  constexpr float kSlideRate = 0.5f;
  const Vec3 from = (side == 1 ? mh_point_1 : mh_point_0).position();
  const Vec3 to = (side == 1 ? mh_point_0 : mh_point_1).position();
  mh_objArrowSprRend.flipX = side == 1;
  appearAt(from);
  co_await animate(kFadeRate, [this](float step) {
    mh_objHandSprRend.color = withAlpha(kWhite, step);
    // Only the first round fades the arrow in. On later rounds of a tip it is already at full
    // alpha and keeps still while the hand fades.
    if (mh_objArrowSprRend.color.a < 1) mh_objArrowSprRend.color = mh_objHandSprRend.color;
  });
  co_await slide(hand(), from, to, kSlideRate);
  if (mode == Mode::tip) {
    co_await fadeOut();
    f_ShowHelp(side, mode);
  } else {
    co_await hideHelp();
    f_StartTimer(mode);
  }
}

void WeatherHelp::f_HideHelp() {
  // Must come before the fade is started, as it would stop that too.
  stopAll();
  if (m_isShowing) start("hideHelp", hideHelp());
}

Routine WeatherHelp::hideHelp() {
  // Fades from the present colours, so a hint dismissed while half faded in does not flash up
  // first.
  const Color handColor = mh_objHandSprRend.color;
  const Color arrowColor = mh_objArrowSprRend.color;
  co_await animate(kFadeRate, [&](float step) {
    mh_objHandSprRend.color = lerp(handColor, kClear, step);
    mh_objArrowSprRend.color = lerp(arrowColor, kClear, step);
  });
  // Cleared only after the fade, so a timer that is waiting cannot show the hand while it is still
  // going out.
  m_isShowing = m_asTip = false;
  mh_objHelp.setActive(false);
}

}  // namespace game
