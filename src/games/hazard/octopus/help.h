#pragma once

#include "shell/common/hint_hand.h"

namespace game {

class C_OctopusRocksPool;

struct OctopusHelpData {
  Curve m_animScale;
  Link<C_OctopusRocksPool> mc_OctopusRocksPool;
};

/// The two tips at the start of the ride. Each stops the world and pulses on the free lane until that is tapped.
class C_OctopusHelp : public Behaviour<OctopusHelpData, HintHand> {
 public:
  static constexpr size_t kTipCount = 2;

  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_ShowHelp(size_t _tip);
  /// The tip is done, and the ride goes on.
  void f_InteruptHelp(size_t _tip);

  void f_SetTipState(size_t _tip, bool _isDone) { mm_tips.at(_tip) = _isDone; }
  /// The first that is not done; `kTipCount` when both are.
  size_t nextTip() const { return static_cast<size_t>(std::ranges::find(mm_tips, false) - mm_tips.begin()); }
  void f_SetLanesHelp(std::array<int, kTipCount> _lanes) { mm_lanesHelp = _lanes; }
  int f_GetLanesHelp(size_t _tip) const { return mm_lanesHelp.at(_tip); }
  bool f_GetShowingState() const { return m_isShowing; }

 private:
  Routine showHelp(size_t tip);
  Routine interuptHelp();

  bool m_isShowing = false;
  std::array<bool, kTipCount> mm_tips{};
  std::array<int, kTipCount> mm_lanesHelp{};
};

}  // namespace game
