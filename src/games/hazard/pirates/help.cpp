#include "games/hazard/pirates/help.h"

#include "games/hazard/pirates/fruits_pool.h"
#include "shell/audio/audio.h"

namespace game {

void PiratesHand::f_ResetHelp() {
  HintHand::f_ResetHelp();
  md_tipsCompleted = false;
}

void PiratesHand::show(Vec2 position) {
  appearAt(position, false);
  start("showHelp", showHelp());
}

Routine PiratesHand::showHelp() {
  co_await fadeIn();
  start("scale", scale());
}

Routine PiratesHand::scale() {
  do {
    co_await grow();
    // The pulse ends its cycle after the hand has gone, and must not chime once the child has answered it.
    if (mh_objHelp.isActive() && !isRunning("hideHelp")) C_Audio::f_PlayFX(Fx::Tip);
    co_await shrink();
  } while (!md_tipsCompleted);
}

void PiratesHand::hide() {
  md_tipsCompleted = true;
  stop("showHelp");  // or a hand dismissed while it fades in would go on to pulse and chime unseen
  start("hideHelp", vanish());
}

void C_PiratesHelp::f_ResetHelp() {
  for (PiratesHand* hand : mmh_objHand) hand->f_ResetHelp();
}

void C_PiratesHelp::f_ShowHelp(size_t fruitId, size_t queueId) {
  mmh_objHand.at(queueId)->show(mc_PiratesFruitsPool->f_GetFruit(fruitId).f_GetPosition());
}

}  // namespace game
