#include "games/hazard/pirates/level_pirates.h"
#include "playtest/players/players.h"

namespace playtest {

// A patient player waits for the first two hands. After that it taps so late and so seldom that some fruit lands.
void playLevelPirates(Turn& turn) {
  constexpr float kPromptSize = 0.4f;  // the scale at which it notices a fruit
  constexpr float kPatientSize = 0.7f;
  constexpr float kPatientPause = 1.2f;  // seconds

  if (turn.waitsForHint() && !turn.the<game::C_PiratesHelp>().f_CheckCompletedState()) return;
  for (const Collider* fruit : turn.touchable("fruit")) {
    if (fruit->object().scale().x < (turn.isPatient() ? kPatientSize : kPromptSize)) continue;
    turn.tap(centreOf(*fruit));
    if (turn.isPatient()) turn.pause(kPatientPause);
    return;
  }
}

}  // namespace playtest
