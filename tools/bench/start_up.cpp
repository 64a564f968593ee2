/*
 * Each measurement runs in a forked child that leaves a Times in memory shared with the parent.
 * printStartUp alternates the bare window with the game, five runs of each, and prints medians.
 * The bare window serves as the baseline for the game's first picture.
 */
#include "bench/start_up.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "app/windowed_game.h"
#include "host/painter.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Times {
  double firstPicture = 0;  // milliseconds from the start of the process
  double longestFrame = 0;  // milliseconds, from there to the menu's first picture
  double peakMemory = 0;    // MiB resident at most, up to a while into the menu
  double steadyMemory = 0;  // MiB resident then
};

/// A figure of /proc/self/status in kB, such as "VmHWM", in MiB.
double statusMiB(const std::string& name) {
  std::ifstream status("/proc/self/status");
  constexpr double kKiBPerMiB = 1024;
  for (std::string line; std::getline(status, line);) {
    // For "VmHWM:   20480 kB", stod skips the blanks after the colon and stops at the unit, giving
    // 20480 / 1024 = 20. A name that is not found gives 0.
    if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / kKiBPerMiB;
  }
  return 0;
}

double since(Clock::time_point start) { return Milliseconds(Clock::now() - start).count(); }

Times showBareWindow(Clock::time_point start) {
  const host::Window window("bare", std::nullopt, host::Window::Mode::resizable);  // as the game's
  const auto logoPage = app::Assets::locate() / "atlas0.png";
  const host::Owned<SDL_Texture> picture(IMG_LoadTexture(&window.renderer(), logoPage.c_str()));
  SDL_RenderClear(&window.renderer());
  SDL_RenderCopy(&window.renderer(), picture.get(), nullptr, nullptr);
  SDL_RenderPresent(&window.renderer());
  return {.firstPicture = since(start)};
}

Times showGame(Clock::time_point start) {
  app::WindowedGame game({.dataDir = ""});
  host::Painter painter(game.window(), game.world().art());
  painter.present(game.world());
  Times times{.firstPicture = since(start)};

  // The scene loaded at the first picture is taken as the logo, and the loop runs until another
  // one replaces it.
  const int logo = game.world().loadedScene();
  for (double frame = 0; game.world().loadedScene() == logo;) {
    const Clock::time_point frameStart = Clock::now();
    // The game advances by the time the previous frame took, 0 at first, so a 25 ms frame is
    // followed by a step of 0.025 s.
    game.world().frame(static_cast<float>(frame / 1000));
    painter.present(game.world());
    frame = since(frameStart);
    times.longestFrame = std::max(times.longestFrame, frame);
  }
  // Every page is on the graphics card well before then.
  constexpr std::chrono::seconds kSettling{3};
  for (const Clock::time_point menu = Clock::now(); Clock::now() - menu < kSettling;) {
    const Clock::time_point frameStart = Clock::now();
    game.world().frame(1.0f / 60);
    painter.present(game.world());
    std::this_thread::sleep_until(frameStart + std::chrono::milliseconds(16));
  }
  // VmHWM is a high-water mark, so reading it this late still covers the loading before the menu.
  times.peakMemory = statusMiB("VmHWM");
  times.steadyMemory = statusMiB("VmRSS");
  return times;
}

/// All zero if the window could not be opened.
Times inFreshProcess(Times (*show)(Clock::time_point)) {
  // The mapping must be shared, or the child's writes would stay in the child. It starts
  // zero-filled, and the child stores its result only once show has returned, so a failed run
  // reads as all zero.
  void* shared = mmap(nullptr, sizeof(Times), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // Read before the fork, so the cost of creating the process is part of the figure.
  const Clock::time_point start = Clock::now();
  if (const pid_t child = fork(); child != 0) {
    waitpid(child, nullptr, 0);
    const Times times = *static_cast<Times*>(shared);
    munmap(shared, sizeof(Times));
    return times;
  }
  try {
    if (std::freopen("/dev/null", "w", stderr)) *static_cast<Times*>(shared) = show(start);
  } catch (const std::exception&) {
    _exit(1);
  }
  // Unlike exit, _exit does not flush stdio buffers copied from the parent, so text waiting there
  // is not printed twice.
  _exit(0);
}

// Takes a copy because it sorts. Of five runs it returns the one at index 2; the list must not be
// empty.
double medianOf(std::vector<Times> runs, double Times::*what) {
  std::ranges::sort(runs, {}, what);
  return runs[runs.size() / 2].*what;
}

}  // namespace

void printStartUp() {
  constexpr int kRuns = 5;
  std::vector<Times> bare, game;
  for (int run = 0; run < kRuns; ++run) {
    bare.push_back(inFreshProcess(showBareWindow));
    // A first picture at exactly 0 marks a child that failed, and ends the whole report.
    if (bare.back().firstPicture == 0)
      return static_cast<void>(std::puts("Start-up: there is no display to time it on.\n"));
    game.push_back(inFreshProcess(showGame));
  }
  const double bareTime = medianOf(bare, &Times::firstPicture);
  const double gameTime = medianOf(game, &Times::firstPicture);
  std::printf(
      "Start-up, median of %d: the logo shows after %.0f ms, a bare window's picture after %.0f ms (%.2f times).\n",
      kRuns, gameTime, bareTime, gameTime / bareTime);
  std::printf("The longest frame from there to the menu takes %.0f ms.\n", medianOf(game, &Times::longestFrame));
  std::printf("Memory, median of %d: %.0f MiB at the peak, %.0f MiB steady 3 s into the menu.\n\n", kRuns,
              medianOf(game, &Times::peakMemory), medianOf(game, &Times::steadyMemory));
}

}  // namespace bench
