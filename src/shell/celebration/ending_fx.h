#pragma once

#include "shell/common/game.h"

namespace game {

class C_BalloonsPool;

struct EndingFXData {
  C_BalloonsPool& mc_BalloonsPool;
};

/// The celebration when a scene is won: confetti, a fanfare and balloons to pop. Its object is on while it lasts.
class C_EndingFX : public Behaviour<EndingFXData> {
 public:
  using Behaviour::Behaviour;

  void f_ActivateEnd();
  void f_DeactivateEnd();
  bool f_GetState() const { return object().isActive(); }
};

}  // namespace game
