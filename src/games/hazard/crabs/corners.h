#pragma once

#include "shell/common/game.h"

namespace game {

enum class Corner { left = -1, right = 0 };

struct CrabsCornersData {
  Object& mh_objLeftCorner;
  Object& mh_objRightCorner;
  Object& mh_objShipTilt;
};

/// Where the crabs aim on one ship, and how it answers a hit. It goes on and off with that ship.
class C_CrabsCorners : public Behaviour<CrabsCornersData> {
 public:
  using Behaviour::Behaviour;

  Vec3 f_GetCorner(Corner corner) const {
    return (corner == Corner::left ? mh_objLeftCorner : mh_objRightCorner).position();
  }
  /// A hit during a wobble is dropped.
  void f_SetHit(Corner corner);

 private:
  void onEnable() override { m_IsAnimated = false; }  // Back may have cut a wobble short
  Routine hitCorner(Corner corner);

  bool m_IsAnimated = false;
};

}  // namespace game
