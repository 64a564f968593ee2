#include "games/hazard/pirates/progress_bar.h"

#include "games/hazard/pirates/fruits_pool.h"
#include "shell/game_scenes.h"

namespace game {

void C_PiratesProgressPirates::f_StartLevel() { m_fruitsMax = mc_PiratesFruitsPool->f_GetFruitsNumber(); }

bool C_PiratesProgressPirates::isWon() const { return mc_PiratesFruitsPool->f_GetCompleted() >= m_fruitsMax; }

// Steps that overlap lose a little length, so it is the count that decides the end, and the last step fills the bar.
Routine C_PiratesProgressPirates::increaseValue() {
  constexpr float kGrowRate = 8;
  if (isWon()) C_GameScenes::f_WinStop();  // the pirates sail away from a game that is won
  co_await growTo(isWon() ? m_maxScaleX : length() + lengthOf(1, m_fruitsMax), kGrowRate, ease::linear);
  if (isWon()) mc_PiratesPirateShip.f_RunAway();
}

}  // namespace game
