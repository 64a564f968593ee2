/*
 * Turns the propeller without end; 0 and 360 degrees are the same pose, so the turns join
 * smoothly.
 */
#include "games/helping/seahorse/engine.h"

namespace game {

Routine C_SeahorseEngine::startEngine() {
  constexpr float kFullTurn = 360;
  while (true) {
    co_await animate(1 / m_time, [this](float step) {
      object().setLocalRotation(fromEuler({kFullTurn * step, 0, 0}));
    });
  }
}

}  // namespace game
