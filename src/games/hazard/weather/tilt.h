#pragma once

#include "shell/common/game.h"

namespace game {

struct WeatherTiltData {
  float m_speed;  // units a second
};

/// Lifts and drops its own object, which holds a hull, on the swell.
class WeatherTilt : public Behaviour<WeatherTiltData> {
 public:
  static constexpr float kRestHeight = -0.7f;  // world y

  using Behaviour::Behaviour;

  void f_Reset() { object().setPosition2D({object().position().x, kRestHeight}); }
  void f_Tilt();

 private:
  Routine tilt();
};

}  // namespace game
