#pragma once

#include "shell/common/progress_bar.h"

namespace game {

/// Grows with each capture, and always ends on the newest count.
class C_CrabsProgressBar : public ProgressBar {
 public:
  using ProgressBar::ProgressBar;

  void f_StartLevel(int goal) { m_crabsMax = goal; }
  void f_IncreaseValue(int completed) {
    stop("increaseValue");
    start("increaseValue", increaseValue(completed));
  }

 private:
  static constexpr float kGrowRate = 2;

  Routine increaseValue(int completed) { co_await growTo(lengthOf(completed, m_crabsMax), kGrowRate, ease::sinerp); }

  int m_crabsMax = 0;
};

}  // namespace game
