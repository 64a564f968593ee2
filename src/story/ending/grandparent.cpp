/*
 * Opens the house's box on delivery, then hides the held one.
 */
#include "story/ending/grandparent.h"

#include "shell/audio/audio.h"

namespace game {

void Grandparent::onDelivered() {
  mc_House.f_SetBoxOpened();
  mh_objHeld.setActive(false);
  C_Audio::f_PlayFX(Fx::BoxSparks);
}

}  // namespace game
