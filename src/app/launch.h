#pragma once

#include <string>
#include <vector>

#include "app/assets.h"
#include "app/options.h"
#include "engine/scene/world.h"

namespace app {

inline constexpr const char* kProgramName = "cub-ahoy";

/// What `--scene` accepts.
std::vector<std::string> startScenes();

/// What differs between a launch in a window and one under test.
struct Surroundings {
  engine::Language language = engine::Language::English;
  engine::Log::Sink logSink{};
  std::function<void(const engine::Clip&)> onSoundStarted{};
};

/// One run of the game, from its first scene. It needs no window.
class Launch {
 public:
  /// `assets` must outlive it.
  Launch(const Assets& assets, const Options& options, Surroundings surroundings = {});

  engine::World& world() { return world_; }
  /// Whether the game scene is loaded, as against the logo or a developers' screen.
  bool isInGame() const;
  /// One of `startScenes`, or "logo".
  std::string_view sceneName() const;

 private:
  engine::World world_;
};

}  // namespace app
