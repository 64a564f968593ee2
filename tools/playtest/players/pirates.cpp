#include "playtest/players/players.h"

namespace playtest {

void playLevelPirates(Turn&) {}

}  // namespace playtest
