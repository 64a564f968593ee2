#include "host/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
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

/// A quad whose texels lie beyond its page, as no index allows: a fault that only the renderer sees.
class BeyondItsPage : public engine::Renderer {
 public:
  BeyondItsPage() : Renderer({}) {}

 protected:
  void addQuads(engine::DrawList& list) const override {
    list.add(0, {{1.5f, 1.5f}, {2, 2}}, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, object().toScreenPlane(), kWhite);
  }
};

TEST(Painter, TellsOnceWhyTheRendererRefusedToDrawAndDrawsOn) {
  for (const char* renderer : {"opengl", "software"}) {
    SCOPED_TRACE(renderer);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer, SDL_HINT_OVERRIDE);
    Game game({.scene = "mainMenu"});
    game.world().top().addChild("fault").add<BeyondItsPage>();
    const TempFolder folder;
    {
      host::Window window("shot", glm::ivec2{320, 240}, host::Window::Mode::offscreen);
      host::Painter painter(window, game.world().art());
      for (int frame = 0; frame < 3; ++frame) {
        game.wait(0.1);
        EXPECT_TRUE(painter.saveShot(game.world(), folder.path() + "/shot.png"));
      }
    }
    EXPECT_THAT(game.log, testing::Contains(testing::HasSubstr("refused")).Times(1));
    EXPECT_THAT(game.log, testing::Contains(testing::AllOf(testing::HasSubstr("refused to draw"),
                                                           testing::HasSubstr("out of bounds"))));
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace tests
