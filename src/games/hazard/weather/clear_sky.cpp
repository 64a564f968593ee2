/*
 * Fades the scene from storm to sun and then ends the level. The win, the end of the rain and the
 * rays come at once, while the colours change over the following animation, all driven by one
 * value from 0 to 1.
 */
#include "games/hazard/weather/clear_sky.h"

#include "shell/audio/audio.h"
#include "shell/game_scenes.h"
#include "shell/scene_root.h"

namespace game {

void ClearSky::f_ClearSky() {
  C_GameScenes::f_WinStop();  // the sky clears once the game is won
  mc_Rain.f_StopRain();
  mc_SunRays.f_ShowRays();
  C_Audio::f_StopTimedLoop();
  start("clearSky", clearSky());
}

Routine ClearSky::clearSky() {
  constexpr float kRate = 0.5f;
  co_await animate(kRate, [this](float step) { show(step); });
  // Used unchecked, so this object must sit below one that has the SceneRoot.
  object().findAbove<SceneRoot>()->f_EndLevel();
}

void ClearSky::show(float fairness) {
  constexpr Color m_colorTransparent{1, 1, 1, 0};
  constexpr Color m_colorWavesTransparent{1, 1, 1, 0.25f};
  // Halfway, at 0.5, the storm sky has an alpha of 0.5 and the dark waves 0.625, because the waves
  // stop at 0.25 instead of vanishing.
  mh_objStormSky.color = lerp(kWhite, m_colorTransparent, fairness);
  for (Renderer* cloud : mmh_objStormClouds) cloud->color = mh_objStormSky.color;
  for (Renderer* wave : mmh_objWaves) wave->color = lerp(kWhite, m_colorWavesTransparent, fairness);
  for (Renderer* cloud : mmh_objClouds) cloud->color = lerp(m_colorTransparent, kWhite, fairness);
  for (Renderer* covered : mmh_objCovered) covered->setEnabled(fairness > 0);
}

}  // namespace game
