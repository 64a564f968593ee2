#pragma once

#include <future>

#include "app/launch.h"
#include "host/window.h"

namespace app {

/// The game as a player starts it: in a window, on the user's own data folder, with a fresh seed.
class WindowedGame {
 public:
  explicit WindowedGame(const Options& options);

  host::Window& window() { return window_; }
  engine::World& world() { return launch_.world(); }

 private:
  std::shared_future<std::unique_ptr<Assets>> assets_;  // read while the window opens
  host::Window window_;
  Launch launch_;
};

}  // namespace app
