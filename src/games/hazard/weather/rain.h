#pragma once

#include "shell/common/game.h"

namespace game {

struct RainData {
  std::vector<Particles*> mmh_objRain;
};

/// The rain, and whatever else the wind carries.
class Rain : public Behaviour<RainData> {
 public:
  using Behaviour::Behaviour;

  void f_StartRain() { std::ranges::for_each(mmh_objRain, &Particles::play); }
  void f_StopRain() { std::ranges::for_each(mmh_objRain, &Particles::stop); }
};

}  // namespace game
