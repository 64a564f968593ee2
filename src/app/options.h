#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::optional<std::uint64_t> seed{};
  int width = 1280;  // pixels
  int height = 720;
  bool isSizeAsked = false;  // or the window fits the desktop
  std::optional<std::string> dataDir{};
  std::string settingsDir{};  // empty: the ones that ship with the game
  std::string scene{};        // empty: the logo comes first
  int ship = 0;
  std::optional<int> box{};  // if not given, the one that the scene is about
  bool fullscreen = false;
  int fps = 60;  // playtest only
};

enum class Program { game, playtest };

/// Throws an error of one line that names a bad option. Gives nothing after printing the help.
std::optional<Options> parseOptions(Program program, int argc, const char* const* argv);

}  // namespace app
