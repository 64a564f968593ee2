#pragma once

#include "shell/common/game.h"

namespace game {

struct HouseLightsData {
  Sprite& mh_objWallsSprRend;
  std::vector<Sprite*> mmh_objLightsSprRend;  // one for each spot
  Color m_unlitColor;                         // of the walls before the first crystal
  float m_time;                               // seconds in which a light comes on
};

/// Each crystal lights its window, and brings the house a little further out of the dusk.
class HouseLights : public Behaviour<HouseLightsData> {
 public:
  using Behaviour::Behaviour;

  void reset();
  void lightUp(size_t spot) { start("light", light(*mmh_objLightsSprRend.at(spot))); }

 private:
  Routine light(Sprite& window);
  void tintWalls();
};

}  // namespace game
