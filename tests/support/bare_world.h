#pragma once

#include "support/game.h"

namespace tests {

/// An empty world, for tests of the engine.
class BareWorld : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64;  // exact in floats, so that frame counts are too

  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }

  World world{{.art = assets().art, .clips = assets().clips, .screen = {1280, 720}}};
  Object& top = world.top();
  std::vector<std::string> events;
};

}  // namespace tests
