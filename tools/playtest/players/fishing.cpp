#include "playtest/players/players.h"

namespace playtest {

void playLevelFishing(Turn&) {}

}  // namespace playtest
