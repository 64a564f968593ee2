#include "playtest/players/players.h"

namespace playtest {

void playLevelOctopus(Turn&) {}

}  // namespace playtest
