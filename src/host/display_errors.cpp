#include "host/display_errors.h"

#include <array>
#include <string>
#include <utility>

#include "engine/platform/log.h"

// After everything else, since its macros clash with other headers.
#include <X11/Xlib.h>

namespace host {
namespace {

XID gamesWindow = None;  // from the window's making until the process ends

/// Whether the error says that the game's window is no more, which ends the game.
bool isLossOfTheGamesWindow(const XErrorEvent& error) {
  return gamesWindow != None && error.resourceid == gamesWindow &&
         (error.error_code == BadWindow || error.error_code == BadDrawable);
}

int warnOnce(Display* display, XErrorEvent* error) {
  static bool warned = false;
  if (std::exchange(warned, true)) return 0;
  constexpr size_t kLongestText = 256;
  std::array<char, kLongestText> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  const std::string outcome =
      isLossOfTheGamesWindow(*error) ? ": the game's window is gone, and the game ends" : ", and the game plays on";
  engine::Log().warning("the display refused a request (" + std::string(text.data()) + ", in request " +
                        std::to_string(error->request_code) + ")" + outcome);
  return 0;
}

}  // namespace

void warnOfDisplayErrors() { XSetErrorHandler(warnOnce); }

void takeAsTheGamesWindow(unsigned long window) { gamesWindow = window; }

}  // namespace host
