#pragma once

#include "games/hazard/weather/rain.h"
#include "games/hazard/weather/sun_rays.h"

namespace game {

struct ClearSkyData {
  std::vector<Renderer*> mmh_objStormClouds;  // all that goes with the bad weather
  Sprite& mh_objStormSky;
  std::vector<Renderer*> mmh_objWaves;    // the dark ones, which only thin out
  std::vector<Renderer*> mmh_objClouds;   // all that comes out with the sun
  std::vector<Renderer*> mmh_objCovered;  // wholly behind the dark sky and waves, so not drawn until they thin
  Rain& mc_Rain;
  SunRays& mc_SunRays;
};

/// Ends the bad weather, and then the level.
class ClearSky : public Behaviour<ClearSkyData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() { show(0); }
  virtual void f_ClearSky();

 private:
  Routine clearSky();
  /// From 0 in the storm to 1 in the sun.
  void show(float fairness);
};

}  // namespace game
