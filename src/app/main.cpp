/*
 * Parses the options, opens the game and runs its main loop; help returns 0, and a standard
 * exception is printed and returns 1.
 */
#include <cstdio>

#include "app/windowed_game.h"
#include "engine/platform/address.h"
#include "host/main_loop.h"

int main(int argc, char** argv) try {
  const auto options = app::parseOptions(app::Program::game, argc, argv);
  if (!options) return 0;
  app::WindowedGame game(*options);
  host::runMainLoop(game.window(), game.world());
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", app::kProgramName, engine::printable(error.what()).c_str());
  return 1;
}
