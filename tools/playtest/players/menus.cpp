/*
 * Taps the play button, then steps along the row of ships to the one the style asks for.
 */
#include "playtest/players/players.h"
#include "shell/menus/select_ship.h"

namespace playtest {

void playMainMenu(Turn& turn) { turn.tap(turn.named("buttonPlay")->position()); }

void playSelectShip(Turn& turn) {
  constexpr float kLook = 0.3f;  // seconds; by then an arrow has set the row moving
  const auto& row = turn.the<game::C_SelectShipShipsPool>();
  if (row.isSliding()) return;
  // With ship 3 wanted and 1 current, toGo is 2: arrowNext on two turns, then the ship.
  const int toGo = static_cast<int>(turn.style().ship) - row.f_GetCurrentShipNumber();
  turn.tap(toGo == 0 ? centreOf(*turn.touchable("Player").at(0))
                     : Vec2(turn.named(toGo > 0 ? "arrowNext" : "arrowPrevious")->position()));
  turn.pause(kLook);
}

}  // namespace playtest
