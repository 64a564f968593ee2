#include "playtest/players/players.h"

namespace playtest {

void playLevelCrabs(Turn&) {}

}  // namespace playtest
