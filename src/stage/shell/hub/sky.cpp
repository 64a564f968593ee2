#include "shell/common/ambient.h"
#include "shell/voyage/parallax.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

// All of the evening is there by day too, behind the day's sky.
constexpr Sorting kDuskSky{Layer::Sky, -3};
constexpr Sorting kDuskStars{Layer::Sky, -2};
constexpr Sorting kDuskLights{Layer::Sky, -1};

/// How much of the lanes' pace each of the sea's strips keeps, from the hills to the nearest wave.
constexpr std::array kParallax{0.15f, 0.7f, 0.85f, 0.95f, 1.0f, 1.1f};

std::vector<Sprite*> addEvening(Object& root) {
  Object& evening = root.addChild("evening");
  addBand(evening, "hub/duskSky", kDuskSky, kHubSea.horizon - 0.01f, 1);
  addSprite(evening, "sea/moon", kDuskLights, {.at = {-0.98f, 0.42f}});
  std::vector<Sprite*> stars = addStars(evening, kHubSea.horizon);
  for (Sprite* star : stars) star->sorting = kDuskStars;
  return stars;
}

}  // namespace

C_NightSky& addHubSky(Object& root, const Object& lanes) {
  Sea sea = addSea(root, kHubSea);
  for (size_t i = 0; i < sea.waves.size(); ++i) {
    sea.waves[i]->object().add<Parallax>({.leader = lanes, .share = kParallax.at(i)});
  }
  addGlints(root, kHubSea.horizon);
  // At dusk they fade with the clouds and darken with the waves.
  const FarSights sights = addFarSights(root, lanes);
  std::ranges::copy(sights.inTheSky, std::back_inserter(sea.clouds));
  std::ranges::copy(sights.onTheWater, std::back_inserter(sea.waves));
  return root.add<C_NightSky>(
      {.mmh_clouds = sea.clouds,
       .mmh_stars = addEvening(root),
       .mmh_waves = sea.waves,
       .mh_objSky = sea.sky,
       .mh_objSun = sea.sun,
       .mh_objFog = addBand(root, "hub/duskHaze", {Layer::Sea, 21}, kHubSea.horizon - 0.55f, kHubSea.horizon),
       .m_duskSpeed = 3.6f,  // over before the screen fades, even at full lever
       .m_fadeSpeed = 3.0f,
       .m_skyGradient = {{0, kWhite}, {0.4f, rgb(0xffc4f4, 0.65f)}, {1, rgb(0xffa0e8, 0)}},
       .m_waveGradient = {{0, kWhite}, {1, rgb(0xe08cc4)}}});
}

void addLighthouse(Object& parent, Vec2 at) {
  constexpr Vec2 kLamp = px(-50, -496);
  Object& lighthouse = addSprite(parent, "hub/lighthouse", {Layer::Sea, 25}, {.at = at, .scale = 0.72f}).object();
  addSprite(lighthouse, "sea/sunGlow", kDuskLights, {.at = kLamp, .scale = 0.8f});
  addRig(lighthouse, "hubBeam", kDuskLights, {.at = kLamp});
}

void addLeapingDolphin(Object& parent, Sorting sorting, Place place, int period) {
  Skeleton& dolphin = addRig(parent, "hubDolphin", sorting, place);
  dolphin.mixTime = 0;
  dolphin.object().add<C_Dolphin>({.mh_SkelAnimation = dolphin, .m_startPause = 2, .m_repeatPause = period});
}

}  // namespace stage
