#include "games/helping/fishing/progress_bar.h"

namespace game {

void C_FishingProgressBar::f_StartLevel(int fishesForWin) {
  m_fishesForWin = fishesForWin;
  fishes_ = 0;
}

// It heads for the total, so that a credit which arrives while it still grows takes nothing from the one before.
void C_FishingProgressBar::f_IncreaseValue(int number) {
  fishes_ += number;
  stop("increaseValue");
  start("increaseValue", increaseValue());
}

Routine C_FishingProgressBar::increaseValue() {
  constexpr float kSliver = 1;
  constexpr float kRate = 2;
  co_await growTo(kSliver + lengthOf(fishes_, m_fishesForWin), kRate, ease::sinerp);
}

}  // namespace game
