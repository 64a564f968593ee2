#include "playtest/players/players.h"

namespace playtest {

void playLevelStorm(Turn&) {}

void playLevelTornado(Turn&) {}

}  // namespace playtest
