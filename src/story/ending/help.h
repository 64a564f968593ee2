#pragma once

#include "story/ending/finale.h"
#include "story/kit/drag_hint.h"

namespace game {

struct EndingHelpData {
  Finale& mc_House;
};

/// Shows the drag from the deck to the grandparent, and later pulses over the opened box.
class EndingHelp : public Behaviour<EndingHelpData, DragHint> {
 public:
  using Behaviour::Behaviour;

  void f_ShowHelp() override { f_ShowHelp(mc_House.f_GetBoxState()); }
  void f_ShowHelp(bool boxIsOpened);

 protected:
  virtual Routine showHelpPoint();
  Routine pulseThrice();
};

}  // namespace game
