// The fallback for machines without a graphics driver draws what OpenGL draws.

#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "host/sdl.h"
#include "shell/scene_table.h"
#include "support/process.h"

namespace tests {
namespace {

using nlohmann::json;

/// How far two pictures of one size are apart, by the largest difference of a channel at each pixel (0 to 255).
struct Difference {
  double mean = 0;
  double farShare = 0;  // of the pixels, those that differ by more than filtering does at an edge
};

Difference differenceOf(const std::string& fileA, const std::string& fileB) {
  constexpr int kFar = 48;
  const auto load = [](const std::string& file) {
    const host::Owned<SDL_Surface> read(IMG_Load(file.c_str()));
    return host::Owned<SDL_Surface>(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  };
  const auto a = load(fileA), b = load(fileB);
  if (!a || !b || a->w != b->w || a->h != b->h) throw std::runtime_error("two pictures of one size are wanted");
  double sum = 0;
  int far = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int channel = 0; channel < a->w * 3; channel += 3) {
      int largest = 0;
      for (int i = channel; i < channel + 3; ++i) largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
      sum += largest;
      far += largest > kFar;
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  return {sum / pixels, far / pixels};
}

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

// The index takes a picture of up to 10,000 units a side, far larger than a screen, and the fallback draws it as OpenGL
// does, at a cost that the screen bounds, not the picture: the cat's head turns as it cries in the water, and the
// current of the Octopus game is upright. Within the room of 4 GB, where it once ran out of memory.
TEST(SoftwareDrawing, APictureAsLargeAsTheIndexAllowsIsDrawnAsOpenGlDrawsIt) {
  const json index = json::parse(bytesOfFile(assets().folder / Art::kIndexFile));
  const struct {
    const char* scene;
    const char* picture;
    json bounds;
  } cases[]{{"levelDrown", "@cat/head", {-1000, -1000, 1000, 1000}},
            {"levelDrown", "@cat/head", {-1e4, -1e4, 1e4, 1e4}},
            {"levelOctopus", "octopus/current", {-1e4, -0.052, 1e4, 0.052}}};
  for (const auto& [scene, picture, bounds] : cases) {
    SCOPED_TRACE(std::string(picture) + " at " + bounds.dump() + " in " + scene);
    json large = index;
    large["pictures"][picture]["bounds"] = bounds;
    const TempFolder copy;
    copyGameWith(copy, "playtest", std::string(Art::kIndexFile), large.dump());
    for (const std::string renderer : {"opengl", "software"}) {
      const std::vector<std::string> room =
          renderer == "software" ? std::vector<std::string>{"prlimit", "--as=4000000000"} : std::vector<std::string>{};
      std::vector<std::string> command{"env", "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=" + renderer};
      command.insert(command.end(), room.begin(), room.end());
      command.insert(command.end(), {copy.path() + "/playtest", "--scene", scene});
      Process playtest(command, "play 3\nshot " + copy.path() + "/" + renderer + ".png\n");
      ASSERT_EQ(playtest.exitCode(), 0) << renderer << ": " << playtest.err();
    }
    const Difference apart = differenceOf(copy.path() + "/opengl.png", copy.path() + "/software.png");
    EXPECT_LT(apart.farShare, 0.03);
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
