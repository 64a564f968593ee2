/*
 * Taps the pool's current drowning animal, unless a hint is awaited, the buoy is busy or all are
 * rescued.
 */
#include "games/helping/drown/level_drown.h"
#include "playtest/players/players.h"

namespace playtest {

void playLevelDrown(Turn& turn) {
  const auto& pool = turn.the<game::C_DrownAnimalsPool>();
  if (turn.waitsForHint() || turn.the<game::C_DrownLifeBuoy>().isBusy() || pool.areAllRescued()) return;
  turn.tap(pool.f_GetDrowningAnimalPosition(pool.f_GetDrowningAnimalNumber()));
}

}  // namespace playtest
