#pragma once

#include "playtest/turn.h"

namespace playtest {

/// Plays the game's scenes by pointer alone.
class Autoplayer {
 public:
  Style style;

  /// Makes at most one pointer event, for the frame that comes next.
  void act(World& world, float frameTime);
  /// Drops what it was about to do, and lifts its finger.
  void letGo(World& world);

 private:
  void takeTurn();

  std::deque<Gesture> gestures_;
};

}  // namespace playtest
