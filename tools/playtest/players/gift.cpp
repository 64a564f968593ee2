#include "playtest/players/players.h"

namespace playtest {

void playTalkStart(Turn&) {}

void playTalkEnd(Turn&) {}

void playTalkEndBox0(Turn&) {}

void playTalkEndBox1(Turn&) {}

}  // namespace playtest
