#pragma once

#include "shell/common/game.h"

namespace game {

struct CrabsBubbleData {
  Sprite& mh_objBubbleSprRend;
  Collider& mh_collider;
  Particles& mh_objTrace;  // plays whenever the bubble is switched on
  Particles& mh_objHit;
};

/// A bubble from the cannon. It flies straight on and catches the first crab that it touches.
class C_CrabsBubble : public Behaviour<CrabsBubbleData> {
 public:
  using Behaviour::Behaviour;

  /// `angle` is the tube's, in degrees: 0 is straight down.
  void f_ShootBubble(Vec2 gunpoint, float angle);
  Sprite& f_GetSprRend() const { return mh_objBubbleSprRend; }

 private:
  void onTrigger(Collider& other) override;

  /// Back into the pool, ready for the next shot.
  void f_ResetBubble();
  void f_ScaleBubble();
  void f_MoveBubble(Vec2 gunpoint, float angle) { start("moveBubble", moveBubble(gunpoint, angle)); }
  void f_HideBubble();

  Routine scaleBubble();
  Routine moveBubble(Vec2 gunpoint, float angle);
  Routine hideBubble();
};

}  // namespace game
