#pragma once

#include <string>
#include <vector>

#include "app/assets.h"
#include "app/options.h"
#include "engine/platform/bridge.h"
#include "engine/scene/world.h"
#include "services/plugins/courier.h"

namespace app {

inline constexpr const char* kProgramName = "cub-ahoy";

/// What `--scene` accepts.
std::vector<std::string> startScenes();

/// What differs between a launch in a window and one under test.
struct Surroundings {
  engine::Language language = engine::Language::English;
  engine::Log::Sink logSink{};
  std::function<void(const engine::Clip&)> onSoundStarted{};
  /// Makes the courier of each plugin, which decides from where and when it answers.
  std::function<plugins::Courier()> makeCourier = plugins::directCourier;
  /// May listen to the plugins or replace them, before the game makes its first call.
  std::function<void(engine::Bridge&)> onPluginsInstalled{};
};

/// One run of the game, from its first scene. It needs no window.
class Launch {
 public:
  /// `assets` must outlive it. Throws an error of one line if a settings file is malformed.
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
