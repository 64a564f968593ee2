#pragma once

#include "shell/audio/sounds_fwd.h"
#include "shell/common/game.h"

namespace game {

struct FruitData {
  Sprite& mh_objFruitSprRend;
  Skeleton& mh_skelAnimationBlot;  // the splash, on an object that is off while the fruit is whole
};

/// A fruit that is thrown at the ship. Whoever throws it moves its object.
class Fruit : public Behaviour<FruitData> {
 public:
  using Behaviour::Behaviour;

  Sprite& sprite() const { return mh_objFruitSprRend; }
  /// Turns into a splash, and switches itself off when that has faded.
  Routine splatter(Fx sound);
};

}  // namespace game
