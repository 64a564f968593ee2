// Apart from the rest of the window, since the display's headers that this needs clash with others.

#include <SDL_syswm.h>

#include <optional>

#include "host/display_errors.h"
#include "host/window.h"

namespace host {
namespace {

/// The window's number on an X display; none on any other.
std::optional<unsigned long> x11NumberOf(SDL_Window* window) {
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info.info.x11.window;
}

}  // namespace

void Window::nameToDisplayErrors() {
  if (const std::optional<unsigned long> number = x11NumberOf(window_.get())) takeAsTheGamesWindow(*number);
}

// SDL says nothing itself of a window that another program has destroyed, and would go on drawing into it.
bool Window::isDestroyedBy(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != DestroyNotify) return false;
  isGone_ = isGone_ || x11NumberOf(window_.get()) == message.msg.x11.event.xdestroywindow.window;
  return isGone_;
}

}  // namespace host
