#include "playtest/players/players.h"

namespace playtest {

void playLevelSeahorse(Turn&) {}

}  // namespace playtest
