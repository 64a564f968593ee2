/*
 * Shows the hand on a tip's free lane, with the course halted, and repeats the pulses until
 * f_InteruptHelp() ends them.
 */
#include "games/hazard/octopus/help.h"

#include "games/hazard/octopus/lanes.h"
#include "games/hazard/octopus/rocks_pool.h"

namespace game {

void C_OctopusHelp::f_ResetLevel() {
  f_ResetHelp();
  m_isShowing = false;
  mm_tips = {};
}

void C_OctopusHelp::f_ShowHelp(size_t _tip) {
  constexpr float kHandX = 0.5f;
  m_isShowing = true;
  appearAt({kHandX, heightOfLane(f_GetLanesHelp(_tip))});
  mc_OctopusRocksPool->f_Move(0);
  start("showHelp", showHelp(_tip));
}

Routine C_OctopusHelp::showHelp(size_t tip) {
  if (mh_objHandSprRend.color.a < 1) co_await fadeIn();
  co_await pulse(m_animScale);
  co_await pulse(m_animScale);
  f_ShowHelp(tip);
}

void C_OctopusHelp::f_InteruptHelp(size_t _tip) {
  // The pulsing must end first, since its next round would call f_Move(0) and halt the course
  // again.
  stopAll();
  mc_OctopusRocksPool->f_Move(1);
  f_SetTipState(_tip, true);
  start("interuptHelp", interuptHelp());
}

Routine C_OctopusHelp::interuptHelp() {
  co_await vanish();
  // Until the hand is gone the tip counts as showing, so a mark passed meanwhile skips its own
  // tip.
  m_isShowing = false;
}

}  // namespace game
