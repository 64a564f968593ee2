#include "games/hazard/crabs/level_crabs.h"
#include "playtest/players/players.h"

namespace playtest {

// There is no hint to wait for. A patient player shoots so seldom that the crabs arrive and throw, and pops the
// bubbles that float up past the ship.
void playLevelCrabs(Turn& turn) {
  constexpr float kPromptPause = 0.8f;  // seconds
  constexpr float kPatientPause = 3;
  constexpr Rect kPopZone{{-0.8f, -0.1f}, {0.8f, 0.6f}};

  const auto bubbles = turn.touchable("bubble");
  if (turn.isPatient() && !bubbles.empty() && kPopZone.contains(centreOf(*bubbles.front())))
    return turn.tap(centreOf(*bubbles.front()));

  const auto crabs = turn.touchable("crab");
  if (crabs.empty()) return;
  turn.tap(centreOf(*crabs.front()));
  turn.pause(turn.isPatient() ? kPatientPause : kPromptPause);
}

}  // namespace playtest
