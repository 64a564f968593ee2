#include "playtest/players/players.h"

namespace playtest {

void playTalkLost(Turn&) {}

void playLevelVillage(Turn&) {}

}  // namespace playtest
