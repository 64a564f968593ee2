#include "host/painter.h"

#include "support/game.h"

namespace tests {
namespace {

// The shot is drawn in this process, so that a leak checker looks at what drawing leaves when the process ends: the
// graphics drivers' own state once lay unreachable there, and the sanitizer builds ended in failure after any shot.
TEST(Painter, DrawsAShotAndLeavesNothingUnreachableAtTheEnd) {
  // Software GL's dozens of drawing threads still end as the process does, and the leak checker's own tracer can
  // crash on one that is ending just then. Drawing on this thread alone, it looks at what drawing leaves all the same.
  setenv("LP_NUM_THREADS", "0", 1);
  Game game({.scene = "mainMenu"});
  game.wait(1);
  const TempFolder folder;
  {
    host::Window window("shot", 320, 240, host::Window::Mode::offscreen);
    host::Painter painter(window, game.world().art());
    EXPECT_TRUE(painter.saveShot(game.world(), folder.path() + "/shot.png"));
  }
  EXPECT_GT(folder.read("shot.png").size(), 1000u);
}

}  // namespace
}  // namespace tests
