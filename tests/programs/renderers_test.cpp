// The fallback for machines without a graphics driver draws what OpenGL draws.

#include "shell/scene_table.h"
#include "support/pictures.h"
#include "support/process.h"

namespace tests {
namespace {

TEST(SoftwareDrawing, TheLogoAndTheMenuMatchWhatOpenGlDraws) {
  // The logo's backdrop is one stretched picture, and the menu has the sky, tiled strips and sliced buttons.
  const TempFolder shots;
  const std::string commands =
      "wait 1\nshot " + shots.path() + "/logo.png\nwait 8\nshot " + shots.path() + "/menu.png\n";
  for (const std::string renderer : {"opengl", "software"}) {
    Process playtest({"env", "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=" + renderer, programPath("playtest")},
                     commands);
    ASSERT_EQ(playtest.exitCode(), 0) << playtest.err();
    for (const char* frame : {"logo", "menu"}) {
      std::filesystem::rename(shots.path() + "/" + frame + ".png",
                              shots.path() + "/" + frame + "-" + renderer + ".png");
    }
  }
  for (const std::string frame : {"logo", "menu"}) {
    const Difference apart =
        differenceOf(shots.path() + "/" + frame + "-opengl.png", shots.path() + "/" + frame + "-software.png");
    EXPECT_LT(apart.mean, 5) << frame;
    EXPECT_LT(apart.farShare, 0.03) << frame << ": only the edges of pictures may differ";
  }
}

/// Shots of a scene, at its start and in play, from one renderer at one size: the files, in that order.
std::vector<std::string> shotsOf(const std::string& scene, const std::string& size, const std::string& renderer,
                                 const TempFolder& folder) {
  const std::string start = folder.path() + "/" + scene + "-" + size + "-" + renderer + "-start.png";
  const std::string inPlay = folder.path() + "/" + scene + "-" + size + "-" + renderer + "-play.png";
  Process playtest({"env", "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=" + renderer, programPath("playtest"),
                    "--scene", scene, "--size", size},
                   "wait 1\nshot " + start + "\nplay 12\nshot " + inPlay + "\n");
  EXPECT_EQ(playtest.exitCode(), 0) << scene << " at " << size << " in " << renderer << ": " << playtest.err();
  return {start, inPlay};
}

using SceneDrawing = testing::TestWithParam<SceneType>;

TEST_P(SceneDrawing, InSoftwareMatchesOpenGlAtFullHdAnd4k) {
  // Large pictures turned a little showed the faults; at 1280x720 they were too small to.
  const std::string scene(nameOf(GetParam()));
  const TempFolder folder;
  for (const char* size : {"1920x1080", "3840x2160"}) {
    const auto opengl = shotsOf(scene, size, "opengl", folder);
    const auto software = shotsOf(scene, size, "software", folder);
    for (size_t i = 0; i < opengl.size(); ++i) {
      EXPECT_LT(differenceOf(opengl[i], software[i]).farShare, 0.03) << software[i];
    }
  }
}

TEST(SoftwareDrawing, NoScreenSizeCrashesIt) {
  // From the smallest that the game takes to 8K, and the thinnest of each side. Its triangles crashed from 3600x2025.
  const TempFolder folder;
  for (const char* size : {"16x16", "16x4320", "7680x16", "1281x721", "3600x2025", "3840x2160", "7680x4320"}) {
    for (const std::string scene : {"selectShip", "levelPirates"}) {
      const std::string shot = folder.path() + "/shot.png";
      Process playtest({"env", "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", programPath("playtest"),
                        "--scene", scene, "--size", size},
                       "wait 1\nshot " + shot + "\nplay 6\nshot " + shot + "\n");
      EXPECT_EQ(playtest.exitCode(), 0) << scene << " at " << size << ": " << playtest.err();
    }
  }
}

std::vector<SceneType> everyScene() {
  std::vector<SceneType> scenes;
  for (size_t i = 0; i < kSceneCount; ++i) scenes.push_back(static_cast<SceneType>(i));
  return scenes;
}

INSTANTIATE_TEST_SUITE_P(Scene, SceneDrawing, testing::ValuesIn(everyScene()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace tests
