#include "host/window.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "host/display_errors.h"
#include "host/png_bands.h"

namespace host {
namespace {

/// Named, because with no display SDL would fall back on a driver that shows nothing and the game would run on unseen.
const char* driversFor(Window::Mode mode) {
  if (mode == Window::Mode::offscreen) return "offscreen";
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
}

/// Hints must be set before the video subsystem starts. The environment overrides each of them.
Uint32 videoWithHints(Window::Mode mode) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driversFor(mode));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // EGL says that a graphics driver is missing or broken, and SDL then draws in software. GLX says it with an X error,
  // which ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // until the application says otherwise
  // SDL would turn SIGTERM and SIGINT into a quit event, which waits unread while the game loads and then for the
  // clips and pages that are still loading. Left alone they end the game at once, at any point: a save is a rename,
  // so a kill leaves the old file or the new one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef __SANITIZE_ADDRESS__
  // Software GL's dozens of drawing threads are still ending as the process does, and the leak checker's own tracer
  // can crash on one of them just then. A checked build draws on this thread alone, unless told otherwise.
  setenv("LP_NUM_THREADS", "0", 0);
#endif
  warnOfDisplayErrors();
  return SDL_INIT_VIDEO;
}

/// Hidden at first, so that the window is shown only once it has its icon.
Uint32 flagsFor(Window::Mode mode) {
  if (mode == Window::Mode::offscreen) return SDL_WINDOW_HIDDEN;
  return SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
         (mode == Window::Mode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
}

/// The desktop's area that windows may take, beside panels and docks; none where the display does not tell it.
std::optional<SDL_Rect> usableArea() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
  return usable;
}

/// The size of a window that no size is asked for: the usual size, or as much of it as the usable area has room for
/// in the same shape, beside the frame that a window manager gives it. Larger, its buttons would lie off a small
/// screen.
glm::ivec2 sizeWithin(const SDL_Rect& usable, const SDL_Rect& frame) {
  const engine::Vec2 room{usable.w - frame.w, usable.h - frame.h};
  const engine::Vec2 usual(Window::kUsualSize);
  const float scale = std::min({1.0f, room.x / usual.x, room.y / usual.y});
  return glm::max(glm::ivec2(usual * scale), glm::ivec2{1});
}

/// Where a window of `size` stands for it and its frame to lie in the middle of the usable area.
glm::ivec2 centredIn(const SDL_Rect& usable, const SDL_Rect& frame, glm::ivec2 size) {
  return glm::ivec2{usable.x + frame.x, usable.y + frame.y} +
         (glm::ivec2{usable.w - frame.w, usable.h - frame.h} - size) / 2;
}

/// Where a window that no size is asked for goes, before a window manager has framed it.
SDL_Rect fittedToDesktop() {
  const std::optional<SDL_Rect> usable = usableArea();
  if (!usable) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Window::kUsualSize.x, Window::kUsualSize.y};
  const glm::ivec2 size = sizeWithin(*usable, {});
  const glm::ivec2 corner = centredIn(*usable, {}, size);
  return {corner.x, corner.y, size.x, size.y};
}

/// A window manager's frame about a window: the left and top sides as x and y, and what it adds to the window's size
/// as w and h. Empty until the manager has framed the window, and where none runs.
SDL_Rect frameAbout(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
  return {left, top, left + right, top + bottom};
}

/// Made at the desktop's own size, a full-screen window fills the screen even where no window manager is there to
/// honour the request for full screen: SDL would report the desktop's size while the window kept the size asked for,
/// and the game would draw a frame of the screen's size into it, of which only the middle showed.
SDL_Rect placeFor(Window::Mode mode, std::optional<glm::ivec2> asked) {
  SDL_DisplayMode desktop{};
  if (mode == Window::Mode::fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(desktop.w, 1), std::max(desktop.h, 1)};
  }
  if (!asked && mode != Window::Mode::offscreen) return fittedToDesktop();
  const glm::ivec2 size = asked.value_or(Window::kUsualSize);
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
}

/// The picture of a PNG file of at most the largest side, or none. The game's own decoder reads it, so that a damaged
/// file is said once, in the game's words; its header is read first, so that a file that claims a huge picture is
/// refused before any of it is decoded.
Owned<SDL_Surface> iconOf(std::string_view png) {
  PngBands bands(png);
  const glm::ivec2 size = bands.size();
  if (!bands.isSound() || glm::any(glm::greaterThan(size, glm::ivec2{Window::kLargestIconSide}))) return nullptr;
  Owned<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_BGRA32));
  if (!picture || picture->pitch != size.x * static_cast<int>(sizeof(std::uint32_t))) return nullptr;
  const std::span pixels(static_cast<std::uint32_t*>(picture->pixels), static_cast<size_t>(size.x * size.y));
  return bands.read(pixels) ? std::move(picture) : nullptr;
}

/// Keeps every library that is loaded now in memory until the process ends, however often it is unloaded.
int keepLoaded(dl_phdr_info* library, size_t, void*) {
  if (*library->dlpi_name != '\0') dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;  // and on to the next
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size, Mode mode, std::string_view icon)
    : mode_(mode), video_(videoWithHints(mode)) {
  if (!video_.isRunning()) throw sdlError("there is no display to open a window on");
  // Asked for by name, SDL's null driver opens windows that nobody sees, and the game would run on unseen.
  if (mode != Mode::offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "dummy") {
    throw std::runtime_error("there is no display to open a window on: the video driver \"dummy\" shows nothing");
  }

  // Asking for GL now spares SDL from making the window a second time for the renderer.
  const SDL_Rect place = placeFor(mode, size);
  isFittedToFrame_ = size || mode != Mode::resizable;  // a window without a size is fitted again once it is framed
  for (const Uint32 gl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    if (window_) break;
    window_.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flagsFor(mode) | gl));
  }
  if (!window_) throw sdlError("the window cannot be opened");
  nameToDisplayErrors();
  // SDL would also cut a full screen down to it, which would then stand off-centre where no window manager runs.
  if (mode != Mode::fullscreen) SDL_SetWindowMaximumSize(window_.get(), kLargestSide, kLargestSide);
  if (const Owned<SDL_Surface> picture = iconOf(icon)) {
    SDL_SetWindowIcon(window_.get(), picture.get());
    hasIcon_ = true;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw sdlError("the window cannot be drawn in");
  if (mode == Mode::offscreen) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // to hear that another program has destroyed the window
  SDL_ShowWindow(window_.get());
}

Window::~Window() {
  // Graphics drivers keep state in globals that they never free. Unloaded with the video subsystem, their libraries
  // would leave that state unreachable, and a leak checker would take it for a leak; so they stay, shut down.
  dl_iterate_phdr(keepLoaded, nullptr);
  if (!isGone_) return;
  // Destroying a window, SDL asks the display about it and may wait for ever for an answer on one that is gone. So SDL
  // keeps it, and the display's connection closes with the process.
  static_cast<void>(renderer_.release());
  static_cast<void>(window_.release());
  video_.leaveRunning();
}

bool Window::drawsInSoftware() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Window::shrinkIfTooLarge() {
  SDL_PumpEvents();  // the latest size that the display has told, just before the driver asks for it
  if (!isFittedToFrame_) fitToFrame();
  if (isDrawable()) return;
  const glm::ivec2 points = pointSize() * glm::min(engine::Vec2{1}, static_cast<float>(kLargestSide) / pixelSize());
  SDL_SetWindowSize(window_.get(), points.x, points.y);
}

void Window::fitToFrame() {
  const SDL_Rect frame = frameAbout(window_.get());
  if (frame.w == 0 && frame.h == 0) return;
  isFittedToFrame_ = true;
  const std::optional<SDL_Rect> usable = usableArea();
  if (!usable) return;
  const glm::ivec2 points(pointSize());
  const glm::ivec2 size = glm::min(points, sizeWithin(*usable, frame));
  if (size != points) SDL_SetWindowSize(window_.get(), size.x, size.y);
  // Moved even where it fits: it was placed before its frame was known, so the frame stood where the window should.
  const glm::ivec2 corner = centredIn(*usable, frame, size);
  SDL_SetWindowPosition(window_.get(), corner.x, corner.y);
}

bool Window::isDrawable() const {
  if (mode_ == Mode::fullscreen) return true;
  const engine::Vec2 pixels = pixelSize();
  return std::max(pixels.x, pixels.y) <= kLargestSide;
}

engine::Vec2 Window::pixelSize() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

engine::Vec2 Window::pointSize() const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

}  // namespace host
