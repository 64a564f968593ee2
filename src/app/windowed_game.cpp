#include "app/windowed_game.h"

#include <random>

#include "engine/platform/log.h"
#include "engine/platform/small_file.h"
#include "host/system.h"

namespace app {
namespace {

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

}  // namespace

WindowedGame::WindowedGame(const Options& options)
    : assets_(std::async(std::launch::async, [] { return std::make_unique<Assets>(Assets::locate()); })),
      window_("Cub Ahoy", options.width, options.height,
              options.fullscreen ? host::Window::Mode::fullscreen : host::Window::Mode::resizable),
      launch_(*assets_.get(), completed(options, window_),
              {.language = host::systemLanguage(), .makeCourier = plugins::threadCourier}) {
  const engine::Log& log = world().application().log();
  if (window_.drawsInSoftware()) log.warning("no graphics driver works, so drawing is slow");
  const std::filesystem::path icon = assets_.get()->folder / engine::Art::kIconFile;
  const engine::SmallFile png = engine::readBoundedFile(icon, engine::Art::kLargestIcon);
  if (png.outcome != engine::SmallFile::Outcome::read || !window_.setIcon(png.text)) {
    log.warning(icon.string() + " is missing or damaged, so the window has no icon");
  }
}

}  // namespace app
