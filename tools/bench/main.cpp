// Plays every scene and ten voyages, and prints what they cost as Markdown; see docs/performance.md.

#include <cstdio>

#include "bench/heap.h"
#include "bench/meter.h"
#include "bench/start_up.h"
#include "host/sound_bank.h"
#include "shell/scene_table.h"

namespace {

constexpr double kMebibyte = 1 << 20;
// The limit for one call of play().
constexpr double kLongestScene = 120;  // seconds

// Each scene gets a new session with the same seed, so that no row depends on the scenes before
// it.
void printScenes(const app::Assets& assets) {
  std::puts("| scene | seconds played | times real time | draw calls | overdraw | steady frames that allocate |");
  std::puts("|---|--:|--:|--:|--:|--:|");
  for (size_t i = 0; i < game::kSceneCount; ++i) {
    // Relies on the scene types being numbered from 0 without gaps.
    const std::string scene(nameOf(static_cast<game::SceneType>(i)));
    playtest::Session session(assets, {.seed = 1, .scene = scene}, playtest::quiet());
    session.autoplayer().style.isPatient = true;  // so that the hints are measured too
    bench::Meter meter(session);
    // The result is ignored, so a scene that does not finish within the limit still gets its row.
    // printVoyages treats that case as an error.
    session.play(kLongestScene);
    const bench::Meter::Reading reading = meter.take();
    std::printf("| %s | %.0f | %.0f | %d | %.2f | %ld |\n", scene.c_str(), reading.gameSeconds, reading.timesRealTime(),
                reading.drawCalls, reading.overdraw, reading.allocatingFrames);
  }
}

// Variants and endings alternate, so every second voyage is alike.
void printVoyages(const app::Assets& assets) {
  constexpr int kVoyages = 10;
  // One session lasts for all the voyages, so memory that piles up shows as a rising heap from row
  // to row.
  playtest::Session session(assets, {.seed = 1, .scene = "mainMenu"}, playtest::quiet());
  bench::Meter meter(session);
  std::puts(
      "\n| after voyage | heap in use, KiB | microseconds a frame | draw calls | overdraw | steady frames that "
      "allocate |");
  std::puts("|--:|--:|--:|--:|--:|--:|");
  for (int voyage = 1; voyage <= kVoyages; ++voyage) {
    // Tests the scene after playing, because the session starts in the main menu and would
    // otherwise count as back at once.
    do {
      if (!session.play(kLongestScene)) throw std::runtime_error("the autoplayer is stuck");
    } while (session.scene() != "mainMenu");
    // Leaves five rows, for voyages 2, 4, 6, 8 and 10.
    if (voyage % 2 != 0) continue;
    const bench::Meter::Reading reading = meter.take();
    std::printf("| %d | %zu | %.1f | %d | %.2f | %ld |\n", voyage, bench::heapInUse() / 1024,
                reading.microsecondsAFrame(), reading.drawCalls, reading.overdraw, reading.allocatingFrames);
  }
}

void printMemory(const app::Assets& assets) {
  constexpr double kBytesInPixel = 4;
  double textures = 0;
  // Assumes uncompressed pixels without mipmaps: a page of 2048 by 2048 counts as 16 MiB.
  for (const engine::AtlasPage& page : assets.art.pages()) textures += kBytesInPixel * page.width * page.height;
  // The sound bank is built here just to ask its size and is gone after this statement.
  std::printf("\nTextures: %.1f MiB on %zu pages. Sound: %.1f MiB.\n", textures / kMebibyte, assets.art.pages().size(),
              static_cast<double>(host::SoundBank(assets.clips).bytes()) / kMebibyte);
}

}  // namespace

// The function's try block also covers finding and loading the assets, so a failure there prints
// its reason and exits with 1.
int main() try {
  bench::printStartUp();  // first, while this process is still small and has no threads to fork with
  const app::Assets assets(app::Assets::locate());
  printScenes(assets);
  printVoyages(assets);
  printMemory(assets);
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
