/*
 * Bobs the object around its resting height, starting up or down at random.
 */
#include "games/hazard/weather/tilt.h"

namespace game {

void WeatherTilt::f_Tilt() {
  f_Reset();
  start("tilt", tilt());
}

Routine WeatherTilt::tilt() {
  constexpr float kSwell = 0.05f;  // units up and down
  for (auto direction = static_cast<float>(random().side());;) {
    object().translate({0, direction * m_speed * frameTime(), 0});
    // The offset is signed by direction, so after a turn at +0.05 the product is negative and the
    // direction does not flip straight back.
    if ((object().position().y - kRestHeight) * direction >= kSwell) direction = -direction;
    co_await nextFrame();
  }
}

}  // namespace game
