/*
 * Shows, fades and resets the hint hand; `appearAt` leaves the colour alone, so after a reset the
 * hand stays transparent until a fade in.
 */
#include "shell/common/hint_hand.h"

#include "shell/audio/audio.h"

namespace game {

void HintHand::f_ResetHelp() {
  stopAll();
  mh_objHandSprRend.color = kClear;
  hand().setLocalScale(Vec3{1});
  hand().setPosition(Vec3{0});
  mh_objHelp.setActive(false);
}

void HintHand::appearAt(Vec2 position, bool withSound) {
  hand().setPosition2D(position);
  hand().setLocalScale(Vec3{1});
  mh_objHelp.setActive(true);
  if (withSound) C_Audio::f_PlayFX(Fx::Tip);
}

Routine HintHand::vanish(Ease shape) {
  // Switching off must wait for the fade, or the hand would vanish at once.
  co_await fadeOut(shape);
  mh_objHelp.setActive(false);
}

}  // namespace game
