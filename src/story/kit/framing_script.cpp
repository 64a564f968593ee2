/*
 * Maps the level step to a scenario, where a step other than 0 or 1 starts nothing, and supplies a
 * shared farewell.
 */
#include "story/kit/framing_script.h"

#include "shell/audio/sounds.h"

namespace game {

void FramingScript::f_PlayScenario(int _levelStep) {
  if (_levelStep == kBeforeGame) start("playScenarioStart", playScenarioStart());
  if (_levelStep == kAfterGame) start("playScenarioEnd", playScenarioEnd());
}

Routine FramingScript::sailAway(std::string_view wave) {
  constexpr float kWavingTime = 1;  // seconds
  mc_Bear.say(Voice::Bye_All);
  cub().loop("bye");
  animal().loop(wave);
  // Speech does not block, so the ship leaves after this second even if the voice is still
  // playing.
  co_await seconds(kWavingTime);
  mc_ShipsPool.f_GetCurrentShip().f_MoveOut();
}

}  // namespace game
