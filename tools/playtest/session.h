#pragma once

#include <string>
#include <vector>

#include "app/launch.h"
#include "playtest/autoplayer.h"

namespace playtest {

/// Surroundings that log nothing.
inline app::Surroundings quiet() {
  return {.logSink = [](Log::Level, const std::string&) {}};
}

/// A launch without a window, driven as a player could drive it, at a fixed frame rate.
class Session {
 public:
  struct Sound {
    double time;
    const Clip* clip;
  };

  /// It hears the sounds itself, whatever `surroundings` say.
  Session(const app::Assets& assets, const app::Options& options, app::Surroundings surroundings = {});

  World& world() { return launch_.world(); }
  Autoplayer& autoplayer() { return autoplayer_; }

  /// Nothing moves once the game has quit.
  void step();
  void wait(double seconds);
  /// Each of these is one pointer event and one frame. A point beyond the view counts at its edge, as in the window.
  void press(Vec2 at);
  void move(Vec2 to);
  void release();
  /// The autoplayer plays until the scene changes, which gives true, or the time is up. A gesture that the time cuts
  /// short goes on with the next call.
  bool play(double seconds);

  float frameTime() const { return frameTime_; }
  void setFrameTime(float seconds) { frameTime_ = seconds; }
  /// Runs each frame in place of `World::frame`, for those who measure or check it.
  std::function<void(World&, float seconds)> runFrame = &World::frame;

  std::string_view scene() const { return launch_.sceneName(); }
  /// The scene roots that are on.
  std::vector<std::string> roots() const;
  bool isLocked() const;
  /// The clips that sound now.
  std::vector<std::string> playing();

  /// Every clip begun, until someone clears the list.
  std::vector<Sound> sounds;

 private:
  long framesIn(double seconds) const;

  Autoplayer autoplayer_;
  float frameTime_;
  app::Launch launch_;
};

}  // namespace playtest
