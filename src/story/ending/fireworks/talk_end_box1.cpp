/*
 * Ties the firework pool to the ending: opening the box starts the show, a level reset resets it,
 * and a later press on the box asks for another volley. The hint waits longer while the box is
 * undelivered.
 */
#include "story/ending/fireworks/talk_end_box1.h"

namespace game {

void C_TalkEndBox1_House::f_ResetLevel() {
  Finale::f_ResetLevel();
  mc_TalkEndBox1_BoxFireworkPool.f_ResetFireworks();
}

void C_TalkEndBox1_House::f_SetBoxOpened() {
  Finale::f_SetBoxOpened();
  mc_TalkEndBox1_BoxFireworkPool.f_StartFireworks();
}

void C_TalkEndBox1_Animal::update() {
  // Once the box is delivered the base update no longer runs, so presses go to the box check
  // alone.
  if (!f_GetDeliveryState()) return Grandparent::update();
  if (pointer().pressed) f_CheckBox(pointer().position);
}

void C_TalkEndBox1_Animal::f_CheckBox(Vec2 point) {
  mc_Help->f_HideHelp();
  if (hitsAt(point).tagged("box")) mc_TalkEndBox1_BoxFireworkPool.f_SetShootNext(true);
}

// This timer is the one that shows the tap after the delivery.
void C_TalkEndBox1_Animal::onPickUp() {
  Grandparent::onPickUp();
  mc_Help->f_StartTimer();
}

Routine C_TalkEndBox1_Help::startTimer() {
  constexpr float kExtraWait = 2;  // seconds
  co_await until([this] { return mc_Holder->f_GetTalkState(); });
  // Added to the normal timer: an m_timer of 5 would give 7 seconds.
  if (!mc_Holder->f_GetDeliveryState()) co_await seconds(kExtraWait);
  co_await countDown(m_timer);
  f_ShowHelp();
}

Routine C_TalkEndBox1_Help::showHelpPoint() {
  if (mh_objHandSprRend.color.a < 1) co_await fadeIn(ease::smooth, kPulseRate);
  co_await pulseThrice();
  // Goes straight to the next showing instead of the timer, which is why there is no fade-out.
  f_ShowHelp();
}

}  // namespace game
