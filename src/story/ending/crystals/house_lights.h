#pragma once

#include "story/ending/crystals/cascade.h"

namespace game {

struct HouseLightsData {
  Sprite& mh_objWallsSprRend;
  std::vector<Sprite*> mmh_objLightsSprRend;  // one for each spot
  Particles& mh_objSparks;                    // thrown out of a window as it lights
  std::vector<Cascade*> mmc_Rainbow;          // a band for each crystal
  Cascade& mc_FairyLights;                    // they come on with the last
  Color m_unlitColor;                         // of the walls before the first crystal
  float m_time;                               // seconds in which a light comes on
};

/// Each crystal lights its window, brings the house a little further out of the dusk and adds to a rainbow.
class HouseLights : public Behaviour<HouseLightsData> {
 public:
  using Behaviour::Behaviour;

  void reset();
  void lightUp(size_t spot);

 private:
  Routine light(Sprite& window);
  void tintWalls();

  size_t litCount_ = 0;
};

}  // namespace game
