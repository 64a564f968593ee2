#include "playtest/players/players.h"

namespace playtest {

void playMainMenu(Turn& turn) { turn.tap(turn.named("buttonPlay")->position()); }

void playSelectShip(Turn&) {}

}  // namespace playtest
