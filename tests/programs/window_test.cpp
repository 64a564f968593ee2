// The real game in a real window, on a display of its own.

#include "support/process.h"

// After everything else, since its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tests {
namespace {

class RealWindow : public testing::Test {
 protected:
  static constexpr int kWidth = 480, kHeight = 360;

  /// Opens a scene, and beside it the same scene without a window, which tells where things are.
  void open(const std::string& scene, const std::string& environment = "SDL_AUDIODRIVER=none") {
    ASSERT_TRUE(eventually([this] { return server_.out().ends_with('\n'); })) << server_.err();
    display_ = ":" + std::to_string(std::stoi(server_.out()));
    twin.emplace(app::Options{.width = kWidth, .height = kHeight, .scene = scene});
    game.emplace(std::vector<std::string>{"env", "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                                          environment, programPath("cub-ahoy"), "--scene", scene, "--data-dir",
                                          data.path(), "--size",
                                          std::to_string(kWidth) + "x" + std::to_string(kHeight)});
    ASSERT_TRUE(eventually([this] { return !xdotool("search --name Ahoy").empty() || !game->isRunning(); }));
    ASSERT_TRUE(game->isRunning()) << game->err();
    window_ = std::to_string(std::stoul(xdotool("search --name Ahoy")));
  }

  std::string xdotool(const std::string& words) {
    std::vector<std::string> command{"env", "DISPLAY=" + display_, "xdotool"};
    std::istringstream stream(words);
    command.insert(command.end(), std::istream_iterator<std::string>(stream), {});
    Process tool(command);
    tool.exitCode();
    return tool.out();
  }

  std::string moveTo(Vec2 at) const {
    const glm::ivec2 pixel = Vec2(size_) / 2.0f + at * Vec2{1, -1} * static_cast<float>(size_.y) / 2.0f;
    return " mousemove --window " + window_ + " " + std::to_string(pixel.x) + " " + std::to_string(pixel.y);
  }

  /// To a wider shape, so that the view gets bars at its sides.
  void resize(glm::ivec2 size) {
    size_ = size;
    xdotool("windowsize " + window_ + " " + std::to_string(size.x) + " " + std::to_string(size.y) + " windowmove " +
            window_ + " 0 0");
  }

  /// As the display has it.
  glm::ivec2 size() {
    std::istringstream words(xdotool("getwindowgeometry --shell " + window_));
    glm::ivec2 size{};
    for (std::string line; words >> line;) {
      if (line.starts_with("WIDTH=")) size.x = std::stoi(line.substr(6));
      if (line.starts_with("HEIGHT=")) size.y = std::stoi(line.substr(7));
    }
    return size;
  }

  /// The colour in the middle of the window, 0xRRGGBB.
  unsigned long middle() const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(display_.c_str()), XCloseDisplay);
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display.get(), std::stoul(window_), size_.x / 2, size_.y / 2, 1, 1, AllPlanes, ZPixmap), destroy);
    return image ? XGetPixel(image.get(), 0, 0) : 0;
  }

  /// Whether the middle of the window is dark, as it is while the screen is covered for a change of scene.
  bool isCovered() const {
    constexpr unsigned long kDark = 0x30;  // of each colour
    const unsigned long pixel = middle();
    return (pixel & 0xff) < kDark && (pixel >> 8 & 0xff) < kDark && (pixel >> 16 & 0xff) < kDark;
  }

  /// As a window manager asks for it.
  void close() {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(display_.c_str()), XCloseDisplay);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window_);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
  }

 private:
  Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}};
  std::string display_;
  std::string window_;
  glm::ivec2 size_{kWidth, kHeight};

 protected:
  TempFolder data;
  std::optional<Game> twin;
  std::optional<Process> game;
};

TEST_F(RealWindow, ClicksLandAfterAResizeAndExitQuits) {
  ASSERT_NO_FATAL_FAILURE(open("mainMenu"));
  twin->wait(0.5);
  const Vec2 exit = twin->object("buttonExit").position();
  twin->tap(exit);
  twin->wait(1);
  const Vec2 yes = twin->object("dialogYes").position();

  resize({1100, 480});
  EXPECT_TRUE(eventually([&] {
    xdotool(moveTo(exit) + " click 1 sleep 1" + moveTo(yes) + " click 1 sleep 0.5");
    return !game->isRunning();
  }));
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

TEST_F(RealWindow, ADragStartsTheVoyageAndClosingEndsTheGame) {
  ASSERT_NO_FATAL_FAILURE(open("talkStart"));
  const Vec2 box = centreOf(*twin->tagged("box").at(0));
  const Vec2 ship = centreOf(*twin->tagged("Player").at(0));
  xdotool(moveTo(box) + " mousedown 1" + moveTo(ship) + " mouseup 1");
  EXPECT_TRUE(eventually([&] { return isCovered(); })) << "the parcel is aboard, and the ship sails for the hub";
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
  EXPECT_EQ(data.read("settings.json"), "") << "a scene tried out stores nothing";
}

TEST_F(RealWindow, ShrinksFromASizeThatNothingCanDrawAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(open("mainMenu"));
  resize({32767, 32767});  // the largest that X allows
  EXPECT_TRUE(eventually([this] { return size() == glm::ivec2{8192} || !game->isRunning(); }));
  ASSERT_TRUE(game->isRunning()) << game->err();
  resize({kWidth, kHeight});
  EXPECT_TRUE(eventually([this] { return size() == glm::ivec2{kWidth, kHeight}; }));
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

TEST_F(RealWindow, DrawsInSoftwareWhenNoGraphicsDriverWorks) {
  ASSERT_NO_FATAL_FAILURE(open("mainMenu", "LIBGL_DRIVERS_PATH=/nonexistent"));
  EXPECT_TRUE(eventually([this] { return middle() != 0; })) << "the sea is drawn, not left black";
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
  EXPECT_THAT(game->err(), testing::HasSubstr("warning: no graphics driver works"));
}

}  // namespace
}  // namespace tests
