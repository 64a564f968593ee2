#include "host/display_errors.h"

#include <array>
#include <string>
#include <utility>

#include "engine/platform/log.h"

// After everything else, since its macros clash with other headers.
#include <X11/Xlib.h>

namespace host {
namespace {

int warnOnce(Display* display, XErrorEvent* error) {
  static bool warned = false;
  if (std::exchange(warned, true)) return 0;
  constexpr size_t kLongestText = 256;
  std::array<char, kLongestText> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  engine::Log().warning("the display refused a request (" + std::string(text.data()) + ", in request " +
                        std::to_string(error->request_code) + "), and the game plays on");
  return 0;
}

}  // namespace

void warnOfDisplayErrors() { XSetErrorHandler(warnOnce); }

}  // namespace host
