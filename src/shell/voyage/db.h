#pragma once

#include <array>

#include "shell/voyage/stops.h"

namespace game {

/// The one stored value: the stops of the last voyage that was started, each as its type times ten plus its variant.
class C_db {
 public:
  using GameSet = std::array<int, kStopCount>;

  static void f_Init();
  /// The default set, unless what is stored names each stop type once.
  static GameSet f_Get();
  static void f_Set(const GameSet& _gameSet);
};

}  // namespace game
