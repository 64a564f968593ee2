#include "games/helping/seahorse/help.h"
#include "playtest/players/players.h"

namespace playtest {

// One tap where the hand would point drives there, and the next lowers the claw.
void playLevelSeahorse(Turn& turn) {
  const auto& help = turn.the<game::C_SeahorseHelp>();
  if (!turn.the<game::C_SeahorseBathyscaphe>().isIdle() || turn.the<game::C_SeahorseHouse>().f_CheckState()) return;
  if (help.hasHintsLeft() && turn.waitsForHint()) return;
  turn.tap(help.target());
}

}  // namespace playtest
