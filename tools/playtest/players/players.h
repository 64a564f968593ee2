#pragma once

#include "playtest/turn.h"

// How the autoplayer takes a turn in each scene that needs a touch. It keeps nothing from turn to turn.

namespace playtest {

void playMainMenu(Turn& turn);
void playSelectShip(Turn& turn);
void playLevelDrown(Turn& turn);
void playLevelCollect(Turn& turn);
void playLevelStorm(Turn& turn);
void playLevelVillage(Turn& turn);
void playLevelFishing(Turn& turn);
void playLevelPirates(Turn& turn);
void playLevelTornado(Turn& turn);
void playLevelCrabs(Turn& turn);
void playLevelSeahorse(Turn& turn);
void playLevelOctopus(Turn& turn);
void playTalkStart(Turn& turn);
void playTalkLost(Turn& turn);
void playTalkEnd(Turn& turn);
void playTalkEndBox0(Turn& turn);
void playTalkEndBox1(Turn& turn);
/// The hub and the Lost leg.
void playSailing(Turn& turn);

}  // namespace playtest
