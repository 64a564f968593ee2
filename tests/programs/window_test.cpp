// The real game in a real window, on a display of its own.

#include <SDL_image.h>

#include "host/sdl.h"
#include "support/process.h"

// After everything else, since its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tests {
namespace {

std::string sizeOption(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

/// A frame that OpenGL draws without a window, `seconds` into a scene, as 0xRRGGBB pixels.
host::Owned<SDL_Surface> shotOf(const std::string& scene, glm::ivec2 size, double seconds) {
  const TempFolder shots;
  Process playtest(
      {"env", "SDL_VIDEODRIVER=offscreen", programPath("playtest"), "--scene", scene, "--size", sizeOption(size)},
      "wait " + std::to_string(seconds) + "\nshot " + shots.path() + "/shot.png\n");
  if (playtest.exitCode() != 0) return nullptr;
  const host::Owned<SDL_Surface> read(IMG_Load((shots.path() + "/shot.png").c_str()));
  return host::Owned<SDL_Surface>(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr);
}

unsigned long pixelOf(const SDL_Surface& shot, glm::ivec2 at) {
  return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot.pixels) + at.y * shot.pitch + at.x * 4);
}

/// Whether two pixels, 0xRRGGBB, differ by no more than filtering does.
bool isNear(unsigned long a, unsigned long b) {
  constexpr int kFiltering = 12;  // of each colour
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > kFiltering) return false;
  }
  return true;
}

class RealWindow : public testing::Test {
 protected:
  static constexpr int kWidth = 480, kHeight = 360;
  /// A size that asks for none, so that the game chooses.
  static constexpr glm::ivec2 kUnasked{0, 0};

  RealWindow() : RealWindow({1280, 720}) {}
  /// On a display of a screen of that size, with no window manager.
  explicit RealWindow(glm::ivec2 screen)
      : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", sizeOption(screen) + "x24"}), screen_(screen) {}

  /// The display's name, once it has started.
  const std::string& display() {
    if (display_.empty()) {
      EXPECT_TRUE(eventually([this] { return server_.out().ends_with('\n'); })) << server_.err();
      display_ = ":" + std::to_string(std::stoi(server_.out()));
    }
    return display_;
  }

  /// Starts the game in a scene, on the display. With `--fullscreen` among the options, the window should be the
  /// screen's size, whatever `size` asks for.
  void start(const std::string& scene, const std::string& environment, glm::ivec2 size = {kWidth, kHeight},
             const std::string& program = programPath("cub-ahoy"), const std::vector<std::string>& options = {}) {
    ASSERT_FALSE(display().empty());
    size_ = std::ranges::count(options, "--fullscreen") ? screen_ : size;
    std::vector<std::string> command{"env",
                                     "DISPLAY=" + display_,
                                     "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=none",
                                     environment,
                                     program,
                                     "--scene",
                                     scene,
                                     "--data-dir",
                                     data.path()};
    if (size != kUnasked) command.insert(command.end(), {"--size", sizeOption(size)});
    command.insert(command.end(), options.begin(), options.end());
    game.emplace(command);
  }

  /// Opens a scene, and beside it the same scene without a window, which tells where things are.
  void open(const std::string& scene, const std::string& environment = "SDL_AUDIODRIVER=none",
            glm::ivec2 size = {kWidth, kHeight}, const std::vector<std::string>& options = {}) {
    ASSERT_NO_FATAL_FAILURE(start(scene, environment, size, programPath("cub-ahoy"), options));
    // Only once it is shown: the game names it before that.
    const std::string search = "search --onlyvisible --name Ahoy";
    ASSERT_TRUE(eventually([&] { return !xdotool(search).empty() || !game->isRunning(); }));
    ASSERT_TRUE(game->isRunning()) << game->err();
    window_ = std::to_string(std::stoul(xdotool(search)));
    if (size_ == kUnasked) size_ = this->size();
    twin.emplace(app::Options{.width = size_.x, .height = size_.y, .scene = scene});
  }

  std::string xdotool(const std::string& words) {
    std::vector<std::string> command{"env", "DISPLAY=" + display_, "xdotool"};
    std::istringstream stream(words);
    command.insert(command.end(), std::istream_iterator<std::string>(stream), {});
    Process tool(command);
    tool.exitCode();
    return tool.out();
  }

  std::string moveTo(Vec2 at) const { return moveTo(pixelAt(at)); }
  std::string moveTo(glm::ivec2 pixel) const {
    return " mousemove --window " + window_ + " " + std::to_string(pixel.x) + " " + std::to_string(pixel.y);
  }
  /// Destroys the window, as another program may.
  void destroy() { xdotool("windowclose " + window_); }

  /// To a wider shape, so that the view gets bars at its sides.
  void resize(glm::ivec2 size) {
    size_ = size;
    xdotool("windowsize " + window_ + " " + std::to_string(size.x) + " " + std::to_string(size.y) + " windowmove " +
            window_ + " 0 0");
  }

  /// As the display has it.
  glm::ivec2 size() { return geometry().max; }
  /// The top left corner on the screen, and the size.
  struct Geometry {
    glm::ivec2 min, max;
    bool operator==(const Geometry&) const = default;
  };
  /// From the display itself: under a window manager's frame, xdotool counts the frame's offset twice.
  Geometry geometry() const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(display_.c_str()), XCloseDisplay);
    XWindowAttributes attributes{};
    Window child = 0;
    Geometry geometry{};
    if (!XGetWindowAttributes(display.get(), std::stoul(window_), &attributes) ||
        !XTranslateCoordinates(display.get(), std::stoul(window_), DefaultRootWindow(display.get()), 0, 0,
                               &geometry.min.x, &geometry.min.y, &child)) {
      return {};
    }
    geometry.max = {attributes.width, attributes.height};
    return geometry;
  }
  /// A pixel of the window at a point of the world, as the window is now.
  glm::ivec2 pixelAt(Vec2 at) const {
    return Vec2(size_) / 2.0f + at * Vec2{1, -1} * static_cast<float>(size_.y) / 2.0f;
  }
  /// Whether a window manager has taken charge of the display, once it has started.
  bool isManaged() const { return property(std::nullopt, "_NET_SUPPORTING_WM_CHECK").size() == 1; }
  /// Starts a window manager, and waits until it has taken charge.
  void manage() {
    manager_.emplace(std::vector<std::string>{"env", "DISPLAY=" + display(), "openbox"});
    ASSERT_TRUE(eventually([&] { return isManaged() || !manager_->isRunning(); }));
    ASSERT_TRUE(manager_->isRunning()) << manager_->err();
  }
  /// What a window manager's frame adds to each side of the window, as left, right, top and bottom; none without it.
  std::vector<unsigned long> frame() const { return property(std::stoul(window_), "_NET_FRAME_EXTENTS"); }

  /// The colour of a pixel of the window, 0xRRGGBB.
  unsigned long pixel(glm::ivec2 at) const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(display_.c_str()), XCloseDisplay);
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display.get(), std::stoul(window_), at.x, at.y, 1, 1, AllPlanes, ZPixmap), destroy);
    return image ? XGetPixel(image.get(), 0, 0) : 0;
  }
  unsigned long middle() const { return pixel(size_ / 2); }

  /// The window's icon as the desktop reads it: width, height, then each pixel as 0xAARRGGBB.
  std::vector<unsigned long> icon() const { return property(std::stoul(window_), "_NET_WM_ICON"); }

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
  /// A property of 32-bit pieces of a window of the display, or of its root; empty if it has none.
  std::vector<unsigned long> property(std::optional<unsigned long> window, const char* name) const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(display_.c_str()), XCloseDisplay);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    constexpr long kLongest = 1 << 20;  // in 32-bit pieces
    XGetWindowProperty(display.get(), window.value_or(DefaultRootWindow(display.get())),
                       XInternAtom(display.get(), name, False), 0, kLongest, False, AnyPropertyType, &type, &format,
                       &count, &rest, &data);
    const std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, XFree);
    if (!data || format != 32) return {};
    const auto* pieces = reinterpret_cast<const unsigned long*>(data);  // Xlib gives 32-bit pieces as longs
    return {pieces, pieces + count};
  }

  Process server_;
  std::optional<Process> manager_;
  glm::ivec2 screen_;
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
  ASSERT_TRUE(game->isRunning()) << "ended by signal " << game->endingSignal().value_or(0) << ": " << game->err();
  resize({kWidth, kHeight});
  EXPECT_TRUE(eventually([this] { return size() == glm::ivec2{kWidth, kHeight}; }));
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

TEST_F(RealWindow, DrawsInSoftwareWhenNoGraphicsDriverWorksAsOpenGlDraws) {
  // The sky above the title, as OpenGL draws it without a window. On a small screen the faults did not show.
  constexpr glm::ivec2 kScreen{1280, 720};
  const host::Owned<SDL_Surface> drawn = shotOf("mainMenu", kScreen, 1);
  ASSERT_TRUE(drawn);
  const glm::ivec2 sky{kScreen.x / 2, 8};
  const unsigned long expected = pixelOf(*drawn, sky);

  ASSERT_NO_FATAL_FAILURE(open("mainMenu", "LIBGL_DRIVERS_PATH=/nonexistent", kScreen));
  EXPECT_TRUE(eventually([&] { return isNear(pixel(sky), expected); }))
      << std::hex << pixel(sky) << " where OpenGL draws " << expected;
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
  EXPECT_THAT(game->err(), testing::HasSubstr("warning: no graphics driver works"));
}

TEST_F(RealWindow, DrawsInSoftwareAt4kAndAtASinglePixelAndPlaysOn) {
  // It crashed some 4 to 6 s into the ship choice at 4K, as the ship rocked.
  ASSERT_NO_FATAL_FAILURE(open("selectShip", "LIBGL_DRIVERS_PATH=/nonexistent", {3840, 2160}));
  constexpr std::chrono::seconds kRocking{8};
  EXPECT_TRUE(holdsFor(kRocking, [this] { return game->isRunning(); })) << game->err();
  resize({1, 1});
  EXPECT_TRUE(eventually([this] { return size() == glm::ivec2{1, 1} || !game->isRunning(); }));
  EXPECT_TRUE(holdsFor(std::chrono::seconds(1), [this] { return game->isRunning(); })) << game->err();
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

TEST_F(RealWindow, ShowsTheDesktopEntrysIconFromItsFirstMoment) {
  ASSERT_NO_FATAL_FAILURE(open("mainMenu"));
  // The icon is set before the window is shown, on the one connection, so the display has it by then.
  const std::vector<unsigned long> shown = icon();
  ASSERT_GE(shown.size(), 2u) << "the window shows without an icon";
  const host::Owned<SDL_Surface> read(IMG_Load((assets().folder / Art::kIconFile).c_str()));
  ASSERT_TRUE(read);
  const host::Owned<SDL_Surface> baked(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(shown[0], static_cast<unsigned long>(baked->w));
  ASSERT_EQ(shown[1], static_cast<unsigned long>(baked->h));
  ASSERT_EQ(shown.size(), 2u + static_cast<size_t>(baked->w * baked->h));
  int differing = 0;
  for (int y = 0; y < baked->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(baked->pixels) + y * baked->pitch);
    for (int x = 0; x < baked->w; ++x)
      differing += (shown[2 + static_cast<size_t>(y * baked->w + x)] & 0xffffffff) != row[x];
  }
  EXPECT_EQ(differing, 0);
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

TEST_F(RealWindow, AnIconThatIsDamagedOrLargerThanADesktopTakesIsOneWarningAndThePlayGoesOn) {
  // A small file, for a picture of 16 MiB: more than the display takes as one property.
  constexpr int kSide = 2048;
  const host::Owned<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  const TempFolder shapes;
  ASSERT_EQ(IMG_SavePNG(picture.get(), (shapes.path() + "/icon.png").c_str()), 0);
  std::string damaged = bytesOfFile(assets().folder / Art::kIconFile);
  damaged[damaged.find("IDAT") + 100] ^= 1;  // the data's checksum no longer fits it
  for (const std::string& icon : {shapes.read("icon.png"), damaged}) {
    const TempFolder copy;
    copyGameWith(copy, "cub-ahoy", std::string(Art::kIconFile), icon);
    ASSERT_NO_FATAL_FAILURE(start("mainMenu", "SDL_AUDIODRIVER=none", {kWidth, kHeight}, copy.path() + "/cub-ahoy"));
    ASSERT_TRUE(
        eventually([this] { return !xdotool("search --onlyvisible --name Ahoy").empty() || !game->isRunning(); }));
    EXPECT_TRUE(holdsFor(std::chrono::seconds(2), [this] { return game->isRunning(); })) << game->err();
    game->signal(SIGTERM);
    game->endingSignal();
    EXPECT_THAT(game->err(), testing::ContainsRegex("warning: [^\n]*assets/icon.png is missing or damaged, so the "
                                                    "window has no icon\n"));
    EXPECT_THAT(game->err(), testing::Not(testing::HasSubstr("X Error")));
    EXPECT_THAT(game->err(), testing::Not(testing::HasSubstr("libpng")));
  }
}

struct FullScreenCase {
  glm::ivec2 screen;
  /// Where the game is drawn on it: the whole screen, or on a screen wider or taller than the game draws, a part of
  /// it of the game's own shape as large as it draws, in the middle.
  glm::ivec2 drawnAt, drawn;
  bool isManaged;
};

/// A screen that the game may have to itself, as a kiosk has it.
class FullScreen : public RealWindow, public testing::WithParamInterface<FullScreenCase> {
 protected:
  FullScreen() : RealWindow(GetParam().screen) {}
};

// Full screen covers the screen, where no window manager is there to make it, and on screens wider than the game draws
// (8192 pixels): with the whole game at its corners, the Back button, the lever, the sky and the sea, as OpenGL draws
// them without a window, and black about it. It goes on moving, and answers a tap on Back.
TEST_P(FullScreen, CoversTheScreenWithTheWholeGameAndPlaysOn) {
  const auto [screen, drawnAt, drawn, isManaged] = GetParam();
  if (isManaged) {
    ASSERT_NO_FATAL_FAILURE(manage());
  }
  constexpr double kFadedIn = 2;  // seconds
  const host::Owned<SDL_Surface> shot = shotOf("levelSea", drawn, kFadedIn);
  ASSERT_TRUE(shot);
  ASSERT_NO_FATAL_FAILURE(open("levelSea", "SDL_AUDIODRIVER=none", {kWidth, kHeight}, {"--fullscreen"}));
  EXPECT_TRUE(eventually([&] {
    return geometry() == Geometry{{0, 0}, screen};
  })) << sizeOption(geometry().max)
      << " at " << sizeOption(geometry().min);

  const auto inShot = [drawn](Vec2 at) -> glm::ivec2 {
    return Vec2(drawn) / 2.0f + at * Vec2{1, -1} * static_cast<float>(drawn.y) / 2.0f;
  };
  constexpr int kInside = 8;  // pixels from the edge
  const glm::ivec2 corners[]{inShot(twin->object("buttonBack").position()),
                             inShot(twin->object("leverKnob").position()),
                             {drawn.x - kInside, kInside},
                             {drawn.x - kInside, drawn.y - kInside}};
  for (const glm::ivec2 at : corners) {
    EXPECT_TRUE(eventually([&] { return isNear(pixel(drawnAt + at), pixelOf(*shot, at)); }))
        << std::hex << pixel(drawnAt + at) << " at " << std::dec << sizeOption(drawnAt + at) << " where OpenGL draws "
        << std::hex << pixelOf(*shot, at);
  }
  constexpr unsigned long kBlack = 0;
  if (drawnAt.x > 0) {
    EXPECT_EQ(pixel({drawnAt.x / 2, screen.y / 2}), kBlack) << "the bar to the left";
  }
  if (drawnAt.y > 0) {
    EXPECT_EQ(pixel({screen.x / 2, 0}), kBlack) << "the bar at the top";
  }

  EXPECT_TRUE(eventually([&] {
    xdotool(moveTo(drawnAt + inShot(twin->object("buttonBack").position())) + " click 1");
    return isCovered();
  })) << "the screen covers as the hub is left";
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

// The game draws at most 8192 pixels a side, of the screen's own shape where that lies within 4:3 to 21:9.
constexpr FullScreenCase kFullScreens[]{
    {.screen = {1920, 1080}, .drawnAt = {0, 0}, .drawn = {1920, 1080}, .isManaged = false},
    {.screen = {1920, 1080}, .drawnAt = {0, 0}, .drawn = {1920, 1080}, .isManaged = true},
    {.screen = {8192, 3600}, .drawnAt = {0, 0}, .drawn = {8192, 3600}, .isManaged = false},
    {.screen = {8192, 3600}, .drawnAt = {0, 0}, .drawn = {8192, 3600}, .isManaged = true},
    {.screen = {8200, 3600}, .drawnAt = {4, 2}, .drawn = {8192, 3596}, .isManaged = false},
    {.screen = {8200, 3600}, .drawnAt = {4, 2}, .drawn = {8192, 3596}, .isManaged = true},
    {.screen = {10240, 2160}, .drawnAt = {2600, 0}, .drawn = {5040, 2160}, .isManaged = false},
    {.screen = {10240, 2160}, .drawnAt = {2600, 0}, .drawn = {5040, 2160}, .isManaged = true},
};
INSTANTIATE_TEST_SUITE_P(Screens, FullScreen, testing::ValuesIn(kFullScreens),
                         [](const testing::TestParamInfo<FullScreenCase>& info) {
                           return sizeOption(info.param.screen) + (info.param.isManaged ? "Managed" : "Bare");
                         });

struct DesktopCase {
  glm::ivec2 screen;
  bool isManaged;
};

/// A desktop's screen: smaller than the game's usual window, as a netbook's or an old monitor's is, or larger.
class Desktop : public RealWindow, public testing::WithParamInterface<DesktopCase> {
 protected:
  Desktop() : RealWindow(GetParam().screen) {}
};

// With no size asked for, the window is the usual 1280x720, or the largest 16:9 that the screen has room for, frame and
// all; and the frame, not the window inside it, stands in the middle of the screen.
TEST_P(Desktop, AWindowWithNoSizeAskedForFitsItInTheMiddle) {
  const auto [screen, isManaged] = GetParam();
  if (isManaged) {
    ASSERT_NO_FATAL_FAILURE(manage());
  }
  ASSERT_NO_FATAL_FAILURE(open("levelSea", "SDL_AUDIODRIVER=none", kUnasked));
  const auto fits = [&, screen] {
    const std::vector<unsigned long> sides = isManaged ? frame() : std::vector<unsigned long>(4, 0);
    if (sides.size() != 4) return false;
    const glm::ivec2 before{sides[0], sides[2]};  // left and top
    const glm::ivec2 room = screen - before - glm::ivec2{sides[1], sides[3]};
    const Vec2 usual{1280, 720};
    const glm::ivec2 expected = glm::ivec2(usual * std::min({1.0f, room.x / usual.x, room.y / usual.y}));
    const Geometry shown = geometry();
    const glm::ivec2 frameCorner = shown.min - before;
    return glm::all(glm::lessThanEqual(glm::abs(shown.max - expected), glm::ivec2{1})) &&
           glm::all(glm::lessThanEqual(glm::abs(frameCorner - (room - shown.max) / 2), glm::ivec2{1}));
  };
  EXPECT_TRUE(eventually(fits)) << sizeOption(geometry().max) << " at " << sizeOption(geometry().min)
                                << " in a frame of " << testing::PrintToString(frame());
  close();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
}

// Three screens smaller than the usual window, and two that it fits: 1366x768 only just, frame and all.
constexpr DesktopCase kDesktops[]{{{1024, 600}, false},  {{1024, 600}, true}, {{1024, 768}, false}, {{1024, 768}, true},
                                  {{800, 600}, false},   {{800, 600}, true},  {{1366, 768}, false}, {{1366, 768}, true},
                                  {{1920, 1080}, false}, {{1920, 1080}, true}};
INSTANTIATE_TEST_SUITE_P(Screens, Desktop, testing::ValuesIn(kDesktops),
                         [](const testing::TestParamInfo<DesktopCase>& info) {
                           return sizeOption(info.param.screen) + (info.param.isManaged ? "Managed" : "Bare");
                         });

TEST_F(RealWindow, ASizeAskedForStaysAsAskedAndNoSizeIsTheUsualOneWhereThereIsRoom) {
  for (const glm::ivec2 size : {glm::ivec2{1600, 900}, kUnasked}) {
    ASSERT_NO_FATAL_FAILURE(open("mainMenu", "SDL_AUDIODRIVER=none", size));
    EXPECT_TRUE(eventually([&] {
      return this->size() == (size == kUnasked ? glm::ivec2{1280, 720} : size);
    })) << sizeOption(this->size());
    close();
    EXPECT_EQ(game->exitCode(), 0) << game->err();
  }
}

struct DestroyedCase {
  bool isManaged;
  bool isFullScreen;
};

class DestroyedWindow : public RealWindow, public testing::WithParamInterface<DestroyedCase> {};

// As a session manager may destroy it: the game ends as it does when the window is closed.
TEST_P(DestroyedWindow, EndsTheGameAsAClose) {
  const auto [isManaged, isFullScreen] = GetParam();
  if (isManaged) {
    ASSERT_NO_FATAL_FAILURE(manage());
  }
  const std::vector<std::string> options =
      isFullScreen ? std::vector<std::string>{"--fullscreen"} : std::vector<std::string>{};
  ASSERT_NO_FATAL_FAILURE(open("mainMenu", "SDL_AUDIODRIVER=none", {kWidth, kHeight}, options));
  destroy();
  EXPECT_EQ(game->exitCode(), 0) << game->err();
  // The display may refuse a last request on the window that is gone: its warning says that the game ends, not that
  // it plays on.
  EXPECT_THAT(game->err(), testing::Not(testing::HasSubstr("plays on")));
}

constexpr DestroyedCase kDestroyed[]{{false, false}, {false, true}, {true, false}, {true, true}};
INSTANTIATE_TEST_SUITE_P(Windows, DestroyedWindow, testing::ValuesIn(kDestroyed),
                         [](const testing::TestParamInfo<DestroyedCase>& info) {
                           return std::string(info.param.isManaged ? "Managed" : "Bare") +
                                  (info.param.isFullScreen ? "FullScreen" : "Windowed");
                         });

TEST_F(RealWindow, TheNullVideoDriverIsOneLineAndAnExit) {
  ASSERT_NO_FATAL_FAILURE(start("mainMenu", "SDL_VIDEODRIVER=dummy"));
  EXPECT_THAT(game->exitCode(), testing::Optional(testing::Ne(0)));
  EXPECT_THAT(game->err(), testing::MatchesRegex("cub-ahoy: there is no display[^\n]*\n"));
}

}  // namespace
}  // namespace tests
