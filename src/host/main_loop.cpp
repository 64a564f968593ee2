#include "host/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/platform/address.h"
#include "host/painter.h"
#include "host/speaker.h"

namespace host {
namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr engine::PointerInput::Finger kMouse = -1;

// Much faster than this, smoothing in floats stalls short of its target.
constexpr int kFastestRate = 240;  // frames a second
constexpr int kUsualRate = 60;
constexpr int kMinimisedPollTime = 100;  // milliseconds

/// A little shorter than the display's own frame, so that it only takes hold where there is no vsync.
Clock::duration shortestFrame(const Window& window) {
  constexpr double kHeadroom = 1.05;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(SDL_RenderGetWindow(&window.renderer())), &mode);
  const double rate =
      std::min<double>((mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate) * kHeadroom, kFastestRate);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
}

class MainLoop {
 public:
  MainLoop(Window& window, engine::World& world) : window_(window), world_(world), painter_(window, world.art()) {}

  void run() {
    painter_.present(world_);  // the first picture before any loading begins
    Speaker speaker(world_.clips());
    Clock::time_point last = Clock::now();
    while (!world_.application().isQuitting()) {
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      if (world_.application().isQuitting()) break;  // the window may be gone already
      const Clock::time_point now = Clock::now();
      world_.frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
      speaker.follow(world_);
      serveApplication();
      if (minimised_) {
        SDL_WaitEventTimeout(nullptr, kMinimisedPollTime);
      } else {
        window_.shrinkIfTooLarge();  // before the driver sees the size
        if (window_.isDrawable()) painter_.present(world_);
      }
      std::this_thread::sleep_until(now + shortestFrame(window_));
    }
  }

 private:
  void handle(const SDL_Event& event) {
    engine::PointerInput& input = world_.input();
    const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
      case SDL_QUIT: return world_.application().quit();
      case SDL_WINDOWEVENT: return handle(event.window);
      case SDL_SYSWMEVENT:  // a window destroyed from outside ends the game, as a close does
        if (window_.isDestroyedBy(*event.syswm.msg)) world_.application().quit();
        return;
      case SDL_MOUSEBUTTONDOWN:
        if (isLeftButton) input.press(kMouse, toWorld(Vec2{event.button.x, event.button.y}));
        return;
      case SDL_MOUSEBUTTONUP:
        if (isLeftButton) input.release(kMouse);
        return;
      case SDL_MOUSEMOTION: return input.move(kMouse, toWorld(Vec2{event.motion.x, event.motion.y}));
      case SDL_FINGERDOWN: return input.press(event.tfinger.fingerId, toWorld(event.tfinger));
      case SDL_FINGERMOTION: return input.move(event.tfinger.fingerId, toWorld(event.tfinger));
      case SDL_FINGERUP: return input.release(event.tfinger.fingerId);
      default: return;
    }
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: return world_.input().cancel();
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
      default: return;
    }
  }

  void setMinimised(bool minimised) {
    minimised_ = minimised;
    world_.setPausedByHost(minimised);
  }

  Vec2 toWorld(Vec2 point) const {
    return world_.screen().clampToView(world_.screen().toWorld(point, window_.pointSize()));
  }
  Vec2 toWorld(const SDL_TouchFingerEvent& touch) const {
    return toWorld(Vec2{touch.x, touch.y} * window_.pointSize());
  }

  void serveApplication() {
    engine::Application& application = world_.application();
    if (application.sleepTimeout == engine::Application::kNeverSleep) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
    for (const std::string& url : application.takeUrls()) {
      // SDL may not learn that the system has nothing to open it with, so the address is logged either way.
      application.log().info("opening " + engine::printable(url));
      if (SDL_OpenURL(url.c_str()) != 0) {
        application.log().warning(engine::printable(url) + " cannot be opened: " + SDL_GetError());
      }
    }
  }

  Window& window_;
  engine::World& world_;
  Painter painter_;
  bool minimised_ = false;
};

}  // namespace

void runMainLoop(Window& window, engine::World& world) { MainLoop(window, world).run(); }

}  // namespace host
