#pragma once

#include "shell/common/enums.h"
#include "shell/voyage/db.h"

namespace game {

/// The values are stored, so they must stay as they are.
enum class StopType { LostOrDrown, Seahorse, CrabsOrPirates, FishingOrCollect, StormOrTornado, Octopus };

inline constexpr size_t kTaskCount = 10;

/// One stop of a voyage.
struct Stop {
  StopType type;
  int variant;  // 0 or 1, in the order of the type's name

  /// The stop that takes the turn after the one stored as `code`: the same type in its other variant, if it has one.
  static Stop following(int code);
  /// The stop during which `scene` is played. Throws if there is none.
  static Stop containing(SceneType scene);

  int code() const;
  SceneType firstScene() const;
  /// Which of the tasks bar's icons it earns.
  size_t task() const;
};

/// The stops in the order in which they are sailed to.
using GamesSet = std::array<Stop, kStopCount>;

}  // namespace game
