/*
 * Finds the asset folder from the running program's resolved path, preferring the one beside it,
 * even when neither exists.
 */
#include "app/assets.h"

namespace app {

std::filesystem::path Assets::locate() {
  const auto programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  const auto beside = programFolder / "assets";
  const auto installed = programFolder.parent_path() / "share" / "cub-ahoy";
  return !exists(beside) && exists(installed) ? installed : beside;
}

}  // namespace app
