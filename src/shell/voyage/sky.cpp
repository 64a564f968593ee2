/*
 * Fades the screen to black for bad weather and turns the day sky to dusk. Each reset puts the
 * first frame back, and show() draws a single moment from two progress values.
 */
#include "shell/voyage/sky.h"

#include "shell/common/motions.h"

namespace game {
namespace {

constexpr Color kBlack = rgb(0x000000);
constexpr Color kFairWeather = rgb(0x000000, 0);
constexpr float kThickestFog = 0.725f;

void tint(const std::vector<Sprite*>& sprites, Color color) {
  for (Sprite* sprite : sprites) sprite->color = color;
}

}  // namespace

void C_SeaWeatherFadder::f_ResetWeatherFade() { mh_objWeatherFadderSprRend.color = kFairWeather; }

Routine C_SeaWeatherFadder::darken() {
  co_await fade(mh_objWeatherFadderSprRend, kFairWeather, kBlack, 1 / m_fadeTime, ease::smooth);
}

void C_NightSky::f_ResetSky() {
  tint(mmh_stars, kWhite);
  show(0, 0);
}

Routine C_NightSky::duskSky() {
  // Multiplying the step by m_duskSpeed gives seconds. With 4 for the sky and 2 for the fade, step
  // 0.25 is 1 second and the fade is at 0.5; the clamp holds it at 1 from step 0.5 on.
  co_await animate(1 / m_duskSpeed, [this](float step) { show(step, clamp01(step * m_duskSpeed / m_fadeSpeed)); });
}

void C_NightSky::show(float skyStep, float fadeStep) {
  mh_objSky.color = m_skyGradient(skyStep);
  tint(mmh_clouds, withAlpha(kWhite, 1 - fadeStep));
  tint(mh_objSun, withAlpha(kWhite, 1 - fadeStep));
  tint(mmh_waves, m_waveGradient(fadeStep));
  mh_objFog.color.a = kThickestFog * fadeStep;
}

}  // namespace game
