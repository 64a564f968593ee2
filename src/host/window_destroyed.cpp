// Apart from the rest of the window, since the display's headers that this needs clash with others.

#include <SDL_syswm.h>

#include "host/window.h"

namespace host {

// SDL says nothing itself of a window that another program has destroyed, and would go on drawing into it.
bool Window::isDestroyedBy(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != DestroyNotify) return false;
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  isGone_ = isGone_ || (SDL_GetWindowWMInfo(window_.get(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
                        info.info.x11.window == message.msg.x11.event.xdestroywindow.window);
  return isGone_;
}

}  // namespace host
