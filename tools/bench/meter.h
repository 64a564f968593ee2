#pragma once

#include "engine/render/draw_list.h"
#include "playtest/session.h"

namespace bench {

/// Measures the frames of a session: the game's step and its draw list, without the autoplayer.
class Meter {
 public:
  struct Reading {
    long frames = 0;
    double gameSeconds = 0;
    double workSeconds = 0;
    int drawCalls = 0;   // in the worst frame
    float overdraw = 0;  // screens, in the worst frame
    /// Frames of steady play that touched the heap: not those that enter a scene or fill the pool of balloons.
    long allocatingFrames = 0;

    double timesRealTime() const { return gameSeconds / workSeconds; }
    double microsecondsAFrame() const { return 1e6 * workSeconds / static_cast<double>(frames); }
  };

  explicit Meter(playtest::Session& session);

  /// What was measured since the last call.
  Reading take() { return std::exchange(reading_, {}); }

 private:
  void measureFrame(engine::World& world, float seconds);

  playtest::Session& session_;
  engine::DrawList list_;
  Reading reading_;
};

}  // namespace bench
