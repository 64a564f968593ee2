#pragma once

#include "shell/common/hint_hand.h"

namespace game {

class C_PiratesFruitsPool;

/// The first fruits of a game wait on deck for a tap, each under a hand of its own.
inline constexpr int kPiratesHandCount = 2;

/// Pulses on one fruit until that is tapped.
class PiratesHand : public HintHand {
 public:
  using HintHand::HintHand;

  void f_ResetHelp() override;
  void show(Vec2 position);
  void hide();

  /// Until it has faded out.
  bool f_GetTipsShowing() const { return mh_objHelp.isSwitchedOn(); }
  bool f_GetTipsCompleted() const { return md_tipsCompleted; }

 private:
  Routine showHelp();
  Routine scale();

  bool md_tipsCompleted = false;  // its fruit has been tapped
};

struct PiratesHelpData {
  std::array<PiratesHand*, kPiratesHandCount> mmh_objHand;  // by a fruit's queue id
  Link<C_PiratesFruitsPool> mc_PiratesFruitsPool;
};

class C_PiratesHelp : public Behaviour<PiratesHelpData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetHelp();
  void f_ShowHelp(size_t fruitId, size_t queueId);
  void f_HideHelp(size_t queueId) { mmh_objHand.at(queueId)->hide(); }

  bool f_CheckShowingState() const { return std::ranges::any_of(mmh_objHand, &PiratesHand::f_GetTipsShowing); }
  bool f_CheckCompletedState() const { return std::ranges::all_of(mmh_objHand, &PiratesHand::f_GetTipsCompleted); }
};

}  // namespace game
