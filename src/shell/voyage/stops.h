#pragma once

#include <array>
#include <optional>

#include "shell/common/enums.h"

namespace game {

/// The values are stored, so they must stay as they are. A new one goes before `Count`, which is no stop but the size
/// of every table of them; docs/architecture.md lists what it then needs.
enum class StopType { LostOrDrown, Seahorse, CrabsOrPirates, FishingOrCollect, StormOrTornado, Octopus, Count };

inline constexpr size_t kStopCount = indexOf(StopType::Count);

/// The icons of the tasks bar, in the order of its pictures. The shell house is for a stop that none plays.
enum class Task { Lifebuoy, Seahorse, ShellHouse, Crab, PirateHat, Fish, Bin, Storm, Tornado, Octopus, Count };

inline constexpr size_t kTaskCount = indexOf(Task::Count);

/// One stop of a voyage.
struct Stop {
  StopType type;
  int variant;  // 0 or 1, in the order of the type's name

  /// The stop that takes the turn after the one stored as `code`: the same type in its other variant, if it has one.
  static Stop following(int code);
  /// The stop during which `scene` is played. Throws if there is none.
  static Stop containing(SceneType scene);
  /// The type of the stop stored as `code`, if there is one.
  static std::optional<StopType> typeOf(int code);

  int code() const;
  SceneType firstScene() const;
  /// Which of the tasks bar's icons it earns.
  size_t task() const;
};

/// The stops in the order in which they are sailed to.
using GamesSet = std::array<Stop, kStopCount>;

}  // namespace game
