#pragma once

#include "shell/common/game.h"

namespace game {

struct BeaconData {
  float m_time;  // seconds of one turn
};

/// Sweeps a lighthouse's beam round and round its upright axis.
class Beacon : public Behaviour<BeaconData> {
 public:
  using Behaviour::Behaviour;

 private:
  void onEnable() override { start("sweep", sweep()); }

  Routine sweep() {
    while (true) {
      co_await animate(1 / m_time, [this](float step) { object().setLocalRotation(fromEuler({0, 360 * step, 0})); });
    }
  }
};

}  // namespace game
