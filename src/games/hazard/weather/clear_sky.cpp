#include "games/hazard/weather/clear_sky.h"

#include "shell/audio/audio.h"
#include "shell/scene_root.h"

namespace game {

void ClearSky::f_ClearSky() {
  mc_Rain.f_StopRain();
  mc_SunRays.f_ShowRays();
  C_Audio::f_StopTimedLoop();
  start("clearSky", clearSky());
}

Routine ClearSky::clearSky() {
  constexpr float kRate = 0.5f;
  co_await animate(kRate, [this](float step) { show(step); });
  object().findAbove<SceneRoot>()->f_EndLevel();
}

void ClearSky::show(float fairness) {
  constexpr float kThinWaves = 0.25f;
  mh_objStormSky.color.a = 1 - fairness;
  for (Renderer* cloud : mmh_objStormClouds) cloud->color.a = 1 - fairness;
  for (Renderer* wave : mmh_objWaves) wave->color.a = lerp(1, kThinWaves, fairness);
  for (Renderer* cloud : mmh_objClouds) cloud->color.a = fairness;
  for (Renderer* covered : mmh_objCovered) covered->setEnabled(fairness > 0);
}

}  // namespace game
