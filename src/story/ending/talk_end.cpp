/*
 * Runs an ending in which the ship sails in, the cub and the animal greet each other, and the box
 * may then be dragged. The animal and ship are set before the scenario starts, because
 * playScenario uses both.
 */
#include "story/ending/talk_end.h"

namespace game {

void C_TalkEndHelp::f_ShowHelp() {
  appearAt(m_from(), false);
  start("showHelp", showHelp());
}

void C_TalkEndAnimal::f_ResetAnimal() {
  GiftHolder::f_ResetAnimal();
  // Hides all of them, so f_SetAnimal only has to show the chosen one.
  for (Skeleton* animal : mh_objAnimal) animal->object().setActive(false);
}

void C_TalkEndAnimal::f_SetAnimal(size_t animal) {
  m_animal = animal;
  skeleton().object().setActive(true);
}

Routine C_TalkEndPlayer::playScenario() {
  constexpr float kPause = 2;  // seconds
  co_await until([this] { return mc_TalkEndShipsPool.f_GetCurrentShip().f_GetPortState(); });
  co_await seconds(kPause);
  co_await cub().play("talk");
  cub().loop("idle");
  Skeleton& animal = mc_TalkEndAnimal.skeleton();
  co_await animal.play("thanks2");
  animal.loop("idle");
  mc_TalkEndAnimal.f_SetTalkState(true);
}

void C_TalkEnd::f_ResetLevel() {
  mc_TalkEndPlayer.f_ResetPlayer();
  mc_TalkEndShipsPool.f_ResetShip();
  mc_TalkEndAnimal.f_ResetAnimal();
  mc_TalkEndHelp.f_ResetHelp();
}

void C_TalkEnd::f_StartLevel(const SceneArgs& args) {
  mc_TalkEndAnimal.f_SetAnimal(random().index(kPassangerCount));
  mc_TalkEndShipsPool.f_SetShip(args._shipType);
  mc_TalkEndPlayer.f_SetPlayer(args._boxType);
  mc_TalkEndPlayer.f_PlayScenario();
  // Can start this early, since the timer does not count until its holder's talk state is true.
  mc_TalkEndHelp.f_StartTimer();
}

}  // namespace game
