#pragma once

#include "shell/common/progress_bar.h"

namespace game {

/// Shows how many fish are in the bucket.
class C_FishingProgressBar : public ProgressBar {
 public:
  using ProgressBar::ProgressBar;

  void f_StartLevel(int fishesForWin);
  void f_IncreaseValue(int number);

 private:
  Routine increaseValue();

  int m_fishesForWin = 0;
  int fishes_ = 0;
};

}  // namespace game
