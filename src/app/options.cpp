/*
 * Turns the command line into `Options` with CLI11, for both the windowed game and the playtest.
 * The library checks and stores most values itself, while `--seed` and `--size` pass through the
 * small parsers here, which write into the same `Options`. A bad value leaves `parseOptions` as an
 * exception.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/launch.h"
#include "host/window.h"
#include "shell/common/enums.h"

namespace app {
namespace {

constexpr int kSmallestSide = 16;  // pixels

/// The numbers of the values of a list that ends with its count.
CLI::Range numbersOf(size_t count) { return CLI::Range(0, static_cast<int>(count) - 1); }

// The whole text has to be the number: "12a" fails because parsing stops before the end, and so do
// an empty text and a number too large for the type. A minus sign is refused for unsigned types
// only.
template <class Number>
bool parseWhole(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size();
}

void parseSize(const std::string& text, Options& options) {
  // "1280x720" splits at 4 into 1280 and 720. In "1280x720x2" the second part is "720x2", which is
  // not whole and so is refused. Negative sides parse, but fall below `kSmallestSide`.
  const size_t cross = text.find('x');
  if (cross == std::string::npos || !parseWhole(text.substr(0, cross), options.width) ||
      !parseWhole(text.substr(cross + 1), options.height) || std::min(options.width, options.height) < kSmallestSide ||
      std::max(options.width, options.height) > host::Window::kLargestSide) {
    throw CLI::ValidationError("--size", text + " is not a size like 1280x720");
  }
  options.isSizeAsked = true;
}

void parseSeed(const std::string& text, Options& options) {
  if (!parseWhole(text, options.seed.emplace()))
    throw CLI::ValidationError("--seed", text + " is not a whole number from 0 up");
}

}  // namespace

std::optional<Options> parseOptions(Program program, int argc, const char* const* argv) {
  Options options;
  CLI::App parser(program == Program::game ? "Cub Ahoy: a sea voyage for small children"
                                           : "Runs Cub Ahoy without a window, by commands on standard input");
  // `parse` is captured by value because the parameter is gone by the time the parser runs the
  // callback.
  const auto addParsed = [&](const char* name, void (*parse)(const std::string&, Options&), const char* help) {
    parser.add_option_function<std::string>(
        name, [&options, parse](const std::string& text) { parse(text, options); }, help);
  };
  addParsed("--seed", parseSeed, "Random seed");
  addParsed("--size", parseSize,
            program == Program::game ? "Window in pixels (default 1280x720, or less where the desktop is smaller)"
                                     : "Screen in pixels (default 1280x720)");
  // An empty string from the validator means that the value is accepted. An empty folder name is
  // refused because `Launch` passes an empty one on when no folder is given.
  parser.add_option("--data-dir", options.dataDir, "Where stored settings live")
      ->check(CLI::Validator(
          [](const std::string& folder) { return folder.empty() ? std::string("an empty name is no folder") : ""; },
          "DIR"));
  parser.add_option("--settings", options.settingsDir, "The folder of the ads and extras templates")
      ->check(CLI::ExistingDirectory);
  parser.add_option("--scene", options.scene, "Start in this scene")->check(CLI::IsMember(startScenes()));
  parser.add_option("--ship", options.ship, "The ship that goes with --scene")->check(numbersOf(game::kShipCount));
  parser.add_option("--box", options.box, "The gift box that goes with --scene")->check(numbersOf(game::kBoxCount));
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // The game does not define this option, so giving it there is an error.
  if (program == Program::playtest)
    parser.add_option("--fps", options.fps, "The fixed frame rate")->check(CLI::Range(10, 240));

  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // Prints the help. Other parse errors are not caught here and reach the caller.
    parser.exit(help);
    return std::nullopt;
  }
  return options;
}

}  // namespace app
