#include "playtest/players/players.h"

namespace playtest {

void playLevelCollect(Turn&) {}

}  // namespace playtest
