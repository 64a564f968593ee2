// The long run of random play: toddler FIRST_SEED HOURS. Each launch takes the next seed.

#include <cstdio>
#include <stdexcept>

#include "playtest/toddler.h"

int main(int argc, char** argv) try {
  constexpr double kLaunchTime = 600;  // seconds
  constexpr double kHour = 3600;
  if (argc != 3) throw std::invalid_argument("usage: toddler FIRST_SEED HOURS");
  const app::Assets assets(app::Assets::locate());

  double seconds = 0;
  long frames = 0;
  int launches = 0, failures = 0;
  for (std::uint64_t seed = std::stoull(argv[1]); seconds < std::stod(argv[2]) * kHour; ++seed, ++launches) {
    std::fprintf(stderr, "seed %lu\r", seed);  // still on show if a sanitizer ends the run
    const playtest::ToddlerVisit visit = playtest::letToddlerPlay(assets, seed, kLaunchTime);
    seconds += visit.seconds;
    frames += visit.frames;
    if (!visit.failure.empty()) failures += std::puts(visit.failure.c_str()) >= 0;
  }
  std::printf("%.2f hours of random play, %d launches, %ld frames, %d failures\n", seconds / kHour, launches, frames,
              failures);
  return failures > 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "toddler: %s\n", error.what());
  return 1;
}
