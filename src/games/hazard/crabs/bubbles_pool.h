#pragma once

#include "games/hazard/crabs/bubble.h"

namespace game {

struct CrabsBubblesPoolData {
  Template<C_CrabsBubble> m_BubblePref;
  int m_bubblesNumber;
};

/// The cannon's bubbles, made once a visit and shot again and again.
class C_CrabsBubblesPool : public Behaviour<CrabsBubblesPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_StartLevel() { f_FillPool(m_bubblesNumber); }
  /// Shoots a bubble, unless all of them are in flight.
  void f_SetBubble(Vec2 gunpoint, float angle);

 private:
  void f_FillPool(int number);

  std::vector<C_CrabsBubble*> ml_bubbles;
};

}  // namespace game
