#pragma once

#include "shell/common/game.h"

namespace game {

class C_BalloonsPool;

struct BalloonData {
  Sprite& mh_objSpriteRend;
  Particles& mh_objBallonFirework;
  Collider& mh_collider;  // tagged "balloon"
  float m_MinSpeed;       // units a second
  float m_MaxSpeed;
};

class C_Balloon : public Behaviour<BalloonData> {
 public:
  using Behaviour::Behaviour;

  void f_SetBallonsPool(C_BalloonsPool& pool) { mc_BalloonsPool = &pool; }
  void setSortingOrder(int order) { mh_objSpriteRend.sorting.order = order; }

  void f_ResetBalloon();
  /// Somewhere on the screen, too small to see.
  void f_SetRandomPosition();
  void f_MoveUp();
  /// It goes on rising, unseen, and comes back to the pool like the others.
  void f_BlowUpBallon();

 private:
  static void f_PlayRandomSound();
  Routine scaleUp();
  Routine moveUp();

  C_BalloonsPool* mc_BalloonsPool = nullptr;
};

}  // namespace game
