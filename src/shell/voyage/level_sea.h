#pragma once

#include "shell/scene_root.h"

namespace game {

/// The sea hub. For now it leads nowhere.
class C_LevelSea : public SceneRoot {
 public:
  void f_ReturnToScene(bool /*_isCompleted*/) { object().setActive(true); }
  /// The next voyage will begin with the stop, and the variant, to which `scene` belongs.
  void planFirstStop(SceneType /*scene*/) {}
};

}  // namespace game
