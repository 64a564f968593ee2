/*
 * Drags the waiting passenger to the player in one scene, and to a matching house in the other.
 */
#include "games/helping/village/houses.h"
#include "playtest/players/players.h"

namespace playtest {

void playTalkLost(Turn& turn) {
  const auto animal = turn.touchable("passanger");
  if (turn.waitsForHint() || animal.empty()) return;
  turn.drag(centreOf(*animal.front()), centreOf(*turn.touchable("Player").at(0)));
}

// There is no hint to wait for.
void playLevelVillage(Turn& turn) {
  const auto animal = turn.touchable("passanger");
  if (animal.empty()) return;
  for (const Collider* house : turn.touchable("villageHouse")) {
    // An object tagged villageHouse must carry a C_VillageHouse, as find's result is used
    // unchecked.
    if (house->object().find<game::C_VillageHouse>()->f_Compare(game::C_GameScenes::f_GetPassangerType())) {
      turn.drag(centreOf(*animal.front()), centreOf(*house));
    }
  }
}

}  // namespace playtest
