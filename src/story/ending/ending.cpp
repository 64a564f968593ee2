/*
 * Runs the talk in port and, beside it, a watch for the delivery of the box. Whichever line is
 * playing, the delivery ends the talk and sends both speakers to rest.
 */
#include "story/ending/ending.h"

#include "shell/audio/audio.h"

namespace game {

void EndingPlayer::f_ResetPlayer() {
  mc_Box->object().setActive(true);
  Script::f_ResetPlayer();
}

Routine EndingPlayer::playScenario_0() {
  co_await until([this] { return mc_ShipsPool.f_GetCurrentShip().f_GetPortState(); });
  // Set before the talk starts, so that the watch and the talk run side by side and not in turn.
  mc_Grandparent.f_SetTalkState(true);  // an eager child need not wait for the talk
  start("waitBox", waitBox());
  start("playScenario_1", playScenario_1());
}

Routine EndingPlayer::playScenario_1() {
  co_await mc_Bear.tell(dialogue_.greeting);
  co_await mc_Animal.ask(dialogue_.answer);
}

Routine EndingPlayer::waitBox() {
  co_await until([this] { return mc_Grandparent.f_GetDeliveryState(); });
  if (dialogue_.isSilencedByDelivery) C_Audio::f_InteruptVCAll();
  breakOff();
  mc_Bear.rest();
  mc_Animal.rest();
}

void EndingPlayer::f_EndLevel() {
  cub().loop("happy2");
  animal().loop(dialogue_.cheer);
}

void Ending::f_ResetLevel() {
  TalkScene::f_ResetLevel();
  // The grandparent and the finale are reset after the scene that they belong to.
  mc_Animal.f_ResetAnimal();
  mc_House.f_ResetLevel();
}

}  // namespace game
