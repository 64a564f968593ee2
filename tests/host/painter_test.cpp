#include "host/painter.h"

#include "support/game.h"

namespace tests {
namespace {

// The shot is drawn in this process, so that a leak checker looks at what drawing leaves when the process ends: the
// graphics drivers' own state once lay unreachable there, and the sanitizer builds ended in failure after any shot.
TEST(Painter, DrawsAShotAndLeavesNothingUnreachableAtTheEnd) {
  Game game({.scene = "mainMenu"});
  game.wait(1);
  const TempFolder folder;
  {
    host::Window window("shot", glm::ivec2{320, 240}, host::Window::Mode::offscreen);
    host::Painter painter(window, game.world().art());
    EXPECT_TRUE(painter.saveShot(game.world(), folder.path() + "/shot.png"));
  }
  EXPECT_GT(folder.read("shot.png").size(), 1000u);
}

}  // namespace
}  // namespace tests
