/*
 * Both scenes answer a tilting ship with the same drag through the origin.
 */
#include "games/hazard/storm/level_storm.h"
#include "games/hazard/tornado/level_tornado.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

void bringBack(Turn& turn, const game::WeatherShip& ship) {
  if (turn.waitsForHint() || !ship.f_GetTiltingState()) return;
  // A comparison of 1 drags from x = 0.3 to -0.3, and -1 the opposite way.
  const Vec2 from{0.3f * static_cast<float>(ship.f_ComparePosition()), 0};
  turn.drag(from, -from);
}

}  // namespace

void playLevelStorm(Turn& turn) { bringBack(turn, turn.the<game::C_StormShipsPool>().f_GetCurrentShip()); }

void playLevelTornado(Turn& turn) { bringBack(turn, turn.the<game::C_TornadoShipsPool>().f_GetCurrentShip()); }

}  // namespace playtest
