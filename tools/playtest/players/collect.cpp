/*
 * Taps the last touchable thing, but only while the hook's scaling state is false.
 */
#include "games/helping/collect/hook.h"
#include "playtest/players/players.h"

namespace playtest {

void playLevelCollect(Turn& turn) {
  const auto things = turn.touchable("thing");
  if (!things.empty() && !turn.the<game::C_CollectHook>().f_GetScalingState()) turn.tap(centreOf(*things.back()));
}

}  // namespace playtest
