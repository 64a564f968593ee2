#include "host/display_errors.h"

#include "support/process.h"

// After everything else, since its macros clash with other headers.
#include <X11/Xlib.h>

namespace tests {
namespace {

TEST(DisplayErrors, TheFirstIsOneWarningAndThePlayGoesOn) {
  Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "320x240x24"});
  ASSERT_TRUE(eventually([&] { return server.out().ends_with('\n'); })) << server.err();
  const std::string name = ":" + std::to_string(std::stoi(server.out()));
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
  ASSERT_TRUE(display);

  host::warnOfDisplayErrors();
  testing::internal::CaptureStderr();
  constexpr Window kNoWindow = 1;  // a number that the display gives no window
  for (int error = 0; error < 3; ++error) {
    XDestroyWindow(display.get(), kNoWindow);
    XSync(display.get(), False);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("warning: the display refused a request \\(BadWindow[^\n]*, in request 4\\), "
                                    "and the game plays on\n"));
}

}  // namespace
}  // namespace tests
