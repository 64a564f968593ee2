#include "games/hazard/fruit_fight/fruit.h"

#include "shell/audio/audio.h"

namespace game {

Routine Fruit::splatter(Fx sound) {
  Object& blot = mh_skelAnimationBlot.object();
  mh_objFruitSprRend.color = kClear;
  blot.setRotation(kNoRotation);  // the juice drips downwards however the fruit has spun
  blot.setActive(true);
  C_Audio::f_PlayFX(sound);
  co_await mh_skelAnimationBlot.play("fruit");
  blot.setActive(false);
  object().setActive(false);
}

}  // namespace game
