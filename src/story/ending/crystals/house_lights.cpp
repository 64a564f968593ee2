/*
 * Turns each placed crystal into light: its window fades in, the walls brighten with it, and a
 * further band of the rainbow is drawn.
 */
#include "story/ending/crystals/house_lights.h"

namespace game {

void HouseLights::reset() {
  for (Sprite* window : mmh_objLightsSprRend) window->color = kClear;
  // The tint is worked out from the windows' alphas, so they are cleared first.
  tintWalls();
  for (Cascade* band : mmc_Rainbow) band->reset();
  mc_FairyLights.reset();
  litCount_ = 0;
}

void HouseLights::lightUp(size_t spot) {
  Sprite& window = *mmh_objLightsSprRend.at(spot);
  start("light", light(window));
  mh_objSparks.object().setPosition(window.object().position());
  mh_objSparks.play();
  // Windows go by spot but bands by order: a first crystal on spot 3 lights window 3 and plays
  // band 0.
  mmc_Rainbow.at(litCount_)->play();
  if (++litCount_ == mmh_objLightsSprRend.size()) mc_FairyLights.play();
}

Routine HouseLights::light(Sprite& window) {
  co_await animate(1 / m_time, [this, &window](float step) {
    window.color.a = smoothstep(step);
    tintWalls();
  });
}

void HouseLights::tintWalls() {
  float lit = 0;
  for (const Sprite* window : mmh_objLightsSprRend) lit += window->color.a;
  // With two of four windows fully lit, the walls are halfway to white.
  mh_objWallsSprRend.color = lerp(m_unlitColor, kWhite, lit / static_cast<float>(mmh_objLightsSprRend.size()));
}

}  // namespace game
