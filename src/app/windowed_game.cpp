/*
 * Starts the game in a window: the assets are read on another thread while the window opens, then
 * the options left open are filled in and the `Launch` is built from both. This sequence rests on
 * the order in which the class declares its members.
 */
#include "app/windowed_game.h"

#include <random>

#include "engine/platform/log.h"
#include "engine/platform/small_file.h"
#include "host/system.h"

namespace app {
namespace {

// The window's real pixel size replaces the one in the options, even one asked for. A given seed
// or data folder is kept.
Options completed(Options options, const host::Window& window) {
  options.width = static_cast<int>(window.pixelSize().x);
  options.height = static_cast<int>(window.pixelSize().y);
  if (!options.seed) options.seed = std::random_device{}();
  if (!options.dataDir) {
    options.dataDir = host::userDataFolder(kProgramName);
    if (options.dataDir->empty())
      engine::Log().warning("neither XDG_DATA_HOME nor HOME is a full path, so nothing is kept for next time");
  }
  return options;
}

std::filesystem::path iconPath() { return Assets::locate() / engine::Art::kIconFile; }

/// The desktop entry's picture as a PNG file, for the window to show from its first moment; empty if it is unread.
std::string iconFile() { return engine::readBoundedFile(iconPath(), engine::Art::kLargestIcon).text; }

}  // namespace

// `get` waits for the reading to end and rethrows what it threw. `assets_` is declared before
// `launch_`, so it is destroyed after it, as `Launch` requires.
WindowedGame::WindowedGame(const Options& options)
    : assets_(std::async(std::launch::async, [] { return std::make_unique<Assets>(Assets::locate()); })),
      window_("Cub Ahoy", options.isSizeAsked ? std::optional(glm::ivec2{options.width, options.height}) : std::nullopt,
              options.fullscreen ? host::Window::Mode::fullscreen : host::Window::Mode::resizable, iconFile()),
      launch_(*assets_.get(), completed(options, window_),
              {.language = host::systemLanguage(), .makeCourier = plugins::threadCourier}) {
  // The window's troubles are reported only now because the log belongs to the world, which needs
  // the window's size first.
  const engine::Log& log = world().application().log();
  if (window_.drawsInSoftware()) log.warning("no graphics driver works, so drawing is slow");
  if (!window_.hasIcon()) log.warning(iconPath().string() + " is missing or damaged, so the window has no icon");
}

}  // namespace app
