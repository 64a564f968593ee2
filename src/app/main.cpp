#include <cstdio>
#include <future>
#include <random>

#include "app/launch.h"
#include "host/main_loop.h"
#include "host/system.h"

namespace {

void run(app::Options options) {
  // The index of the art is read while the window opens.
  auto loading = std::async(std::launch::async, [] { return std::make_unique<app::Assets>(app::Assets::locate()); });
  host::Window window("Cub Ahoy", options.width, options.height,
                      options.fullscreen ? host::Window::Mode::fullscreen : host::Window::Mode::resizable);
  const std::unique_ptr<app::Assets> assets = loading.get();

  options.width = static_cast<int>(window.pixelSize().x);
  options.height = static_cast<int>(window.pixelSize().y);
  if (!options.seed) options.seed = std::random_device{}();
  if (!options.dataDir) options.dataDir = host::userDataFolder(app::kProgramName);
  app::Launch launch(*assets, options, {.language = host::systemLanguage(), .makeCourier = plugins::threadCourier});
  host::runMainLoop(window, launch.world());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (const auto options = app::parseOptions(app::Program::game, argc, argv)) run(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", app::kProgramName, error.what());
    return 1;
  }
}
