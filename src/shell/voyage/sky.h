#pragma once

#include "shell/common/game.h"

namespace game {

struct SeaWeatherFadderData {
  Renderer& mh_objWeatherFadderSprRend;  // covers the screen
  float m_fadeTime;                      // seconds
};

/// Turns the screen black as the ship sails into bad weather.
class C_SeaWeatherFadder : public Behaviour<SeaWeatherFadderData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetWeatherFade();
  void f_StartWeatherFade() { start("fade", darken()); }

 private:
  Routine darken();
};

struct NightSkyData {
  std::vector<Sprite*> mmh_clouds;
  std::vector<Sprite*> mmh_stars;
  std::vector<Sprite*> mmh_waves;
  Sprite& mh_objSky;
  std::vector<Sprite*> mh_objSun;  // its disc and its glow
  Sprite& mh_objFog;
  float m_duskSpeed;  // seconds that the sky takes to turn
  float m_fadeSpeed;  // seconds that the clouds, sun, waves and fog take; no more than that
  Gradient m_skyGradient;
  Gradient m_waveGradient;
};

/// Turns day into dusk at the end of the voyage.
class C_NightSky : public Behaviour<NightSkyData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetSky();
  void f_DuskSky() { start("duskSky", duskSky()); }

 private:
  Routine duskSky();
  /// Each step is 0 by day and 1 at dusk.
  void show(float skyStep, float fadeStep);
};

}  // namespace game
