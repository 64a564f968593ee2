#pragma once

#include "shell/common/game.h"

namespace game {

struct FinaleData {
  Object& mh_objOpenedBox;
  Particles& mh_objSparks;  // they hide the change from the closed box
};

/// What follows the delivery: the child plays with what was in the box, until the finale ends the scene.
class Finale : public Behaviour<FinaleData> {
 public:
  using Behaviour::Behaviour;

  virtual void f_ResetLevel() { mh_objOpenedBox.setActive(false); }
  virtual void f_SetBoxOpened() {
    mh_objOpenedBox.setActive(true);
    mh_objSparks.play();
  }
  /// Whether the opened box is on show.
  bool f_GetBoxState() const { return mh_objOpenedBox.isActive(); }
};

}  // namespace game
