/*
 * Supplies what the bad-weather scenes have in common: the double sea, rain, swipe hint, fleet and
 * ship data. Two complete seas are stacked, the stormy one in front, and their renderers are
 * sorted into lists by what becomes of them when the weather turns. A scene first calls
 * `addWeatherSea`, may then add renderers of its own to the lists, and afterwards takes the data
 * for its components from `sunRays` and `clearSky`.
 */
#include "stage/hazard/weather.h"

#include "shell/common/scroll_bg.h"
#include "stage/props/sea.h"

namespace stage {
namespace {

constexpr float kWaterline = -0.68f;  // a little above the hull's own, so that a heeling ship keeps its keel wet
constexpr float kShipScale = 0.85f;
// Rainbow and rays lie below the dark sky at 10, which hides them for as long as it is opaque.
// Orders 11 to 13 are free for things between that sky and the cloud bank.
constexpr Sorting kRainbow{Layer::Sky, 1};
constexpr Sorting kRays{Layer::Sky, 2};
constexpr Sorting kDarkSky{Layer::Sky, 10};
constexpr Sorting kCloudBank{Layer::Sky, 14};

/// Two seas are drawn while the sky clears, so both do without their hills.
Sea addBareSea(Object& root, Mood mood, const WeatherLook& look) {
  Sea sea = addSea(
      root, {.mood = mood, .horizon = kWeatherHorizon, .waterline = kWaterline, .current = look.wind, .sun = look.sun});
  // Switched off as well as dropped from the list: off so that it is not drawn, and dropped so
  // that nothing that works through the waves later can bring it back.
  sea.waves.front()->setEnabled(false);
  sea.waves.erase(sea.waves.begin());
  return sea;
}

Sprite& addRays(Object& root, Vec2 sun) {
  constexpr float kScale = 0.44f;
  Sprite& rays = addSprite(root, "hazard/sunRays", kRays);
  // The picture's bounds are shrunk about its pivot and then moved, so the pivot lands on the sun.
  // Bounds from -1 to 1 would become -0.44 to 0.44, and with the sun at 0.72 they would run from
  // 0.28 to 1.16.
  rays.area = Rect{rays.picture->bounds.min * kScale, rays.picture->bounds.max * kScale}.moved(sun);
  return rays;
}

Sprite& addCloudBank(Object& root, const WeatherLook& look) {
  Object& heave = root.addChild("thunderClouds");
  heave.add<C_ThunderClouds>({.m_distance = 0.05f},
                             ScrollerData{.me_direction = C_Enums::Direction::up, .m_speed = 0.02f});
  // The parent heaves up and down while the strip slides sideways, so the two motions do not
  // disturb each other. A wind of 0.22 moves the bank at about 0.07 units a second.
  return addStrip(heave, look.cloudBank, kCloudBank, {.y = 1, .speed = look.wind / 3});
}

/// Whitecaps that rear up between the rows of waves.
void addBreakers(Object& root, float wind, std::vector<Renderer*>& foul) {
  constexpr float kPeriod = 5.4f;  // wider than the widest screen and a breaker
  struct Row {
    Sorting sorting;
    float y;
    float scale;
    float pace;  // share of the wind
    int count;
  };
  static constexpr Row kRows[]{{{Layer::Sea, 15}, -0.52f, 0.8f, 0.6f, 4}, {{Layer::Water, 5}, -0.94f, 1.15f, 1.3f, 3}};

  for (const Row& row : kRows) {
    Object& swell = addScroller(root, "breakers", kPeriod, wind * row.pace);
    // Two full sets are laid out one period apart, so the jump back by a period cannot be seen.
    // With four to a set, breaker 0 is at 5.4 * (0.075 - 0.5) = -2.295 and breaker 4 at 3.105,
    // exactly 5.4 further on.
    for (int i = 0; i < 2 * row.count; ++i) {
      const float x = kPeriod * ((static_cast<float>(i) + 0.3f) / static_cast<float>(row.count) - 0.5f);
      // The animation goes by the place within the set, so that twins match. In a set of three,
      // breaker 3 plays the same as breaker 0; plain `i % 2` would give them different ones.
      foul.push_back(&addRig(swell, "breaker", row.sorting, {.at = {x, row.y}, .scale = row.scale},
                             i % row.count % 2 ? "idle" : "late"));
    }
  }
}

}  // namespace

WeatherSea addWeatherSea(Object& root, const WeatherLook& look) {
  const Sea day = addBareSea(root, Mood::day, look);
  const Sea storm = addBareSea(root, Mood::storm, look);  // each of its waves lies just in front of its twin
  day.sun.front()->setEnabled(false);                     // the rays stand in for the glow
  for (Sprite* cloud : storm.clouds) cloud->setEnabled(false);
  storm.sky.picture = &picture(look.sky);
  // Lifts the storm's sky over the fair sky, the rainbow and the rays.
  storm.sky.sorting = kDarkSky;

  WeatherSea sea{.darkSky = storm.sky, .rays = addRays(root, look.sun)};
  // An assignment, which replaces the whole list, so it has to come before the breakers are
  // appended.
  sea.foul = {&addCloudBank(root, look)};
  addBreakers(root, look.wind, sea.foul);
  sea.fair.assign(day.clouds.begin(), day.clouds.end());
  sea.fair.push_back(&addSprite(root, "weather/rainbow", kRainbow, {.at = look.rainbow, .scale = 0.92f}));
  sea.darkWaves.assign(storm.waves.begin(), storm.waves.end());
  sea.covered.assign(day.waves.begin(), day.waves.end());
  sea.covered.insert(sea.covered.end(), {&day.sky, day.sun.back(), &sea.rays});
  return sea;
}

// Both curves end on the value they start from, so they can repeat without a jump. Times of 4 and
// 7 seconds bring fading and drifting back into step after 28.
SunRaysData WeatherSea::sunRays() const {
  return {.m_AnimAlpha = Curve::eased({{0, 0.25f}, {0.3f, 1}, {0.8f, 1}, {1, 0.25f}}),
          .m_animPosX = Curve::eased({{0, 0}, {0.25f, 0.06f}, {0.75f, -0.06f}, {1, 0}}),
          .mmh_objRaysSprRend = {&rays},
          .m_fadeTime = 4,
          .m_moveTime = 7};
}

// Call it after the scene has added its own renderers to the lists.
ClearSkyData WeatherSea::clearSky(Rain& rain, SunRays& shimmer) const {
  return {.mmh_objStormClouds = foul,
          .mh_objStormSky = darkSky,
          .mmh_objWaves = darkWaves,
          .mmh_objClouds = fair,
          .mmh_objCovered = covered,
          .mc_Rain = rain,
          .mc_SunRays = shimmer};
}

Particles& addRainfall(Object& root, float slant, float rate) {
  // The screen is 2 units high, so a slant of 14 degrees carries a streak about 0.5 units to the
  // left. The source is widened by that much on the right, from -kWidestEdge to kWidestEdge + 0.5,
  // or the lower right corner would stay dry. `slant` has to be at least 0 and below 90.
  const float carried = 2 * std::tan(slant / kDegreesPerRadian);  // units to the left, on the way down the screen
  return root.addChild("rain", {carried / 2, 1.05f})
      .add<Particles>({.picture = picture("hazard/rain"),
                       .sorting = Layer::Weather,
                       .rate = rate,
                       .startsFull = true,
                       .area = {2 * kWidestEdge + carried, 0},
                       .life = {0.9f, 1.3f},
                       .speed = {1.7f, 2.1f},
                       .heading = {270 - slant, 270 - slant},
                       .size = {0.8f, 1.3f},
                       .angle = {-slant, -slant},
                       .fadeOut = 0.1f});
}

WeatherHelpData addSwipeHint(Object& root, const HintHandData& hand) {
  constexpr Vec2 kRightEnd{0.42f, 0.4f};
  const Place arrow{.at = {0, kRightEnd.y}, .scale = 1.2f};
  return {.mh_objArrowSprRend = addSprite(hand.mh_objHelp, "ui/swipeArrow", Layer::Hint, arrow),
          .mh_point_0 = root.addChild("point_0", {-kRightEnd.x, kRightEnd.y}),
          .mh_point_1 = root.addChild("point_1", kRightEnd),
          .m_timer = 2.5f};
}

// The hull is shrunk in place of the berth, so that it drifts in world units.
Fleet addWeatherFleet(Object& root) {
  Fleet fleet = addFleet(root, {.at = {0, WeatherTilt::kRestHeight}});
  // With a berth scaled to 0.85, a reach of 0.49 would shrink to about 0.42.
  for (const ShipData& ship : fleet.ships) ship.mh_objThisTransf.setLocalScale(flatScale(kShipScale));
  return fleet;
}

WeatherShipData rigForWeather(const ShipData& ship, const Fleet& fleet, WeatherHelp& help, WeatherTilt& tilt,
                              Drift drift) {
  // The borders and the tilt belong to one ship, while the help and the cub are shared by the
  // whole fleet.
  return {.m_AnimRot = Curve::eased({{0, 0}, {0.5f, -9}, {1, 0}}),
          .mh_objLeftBorder = ship.mh_objParent.addChild("leftBorder", {-drift.reach, 0}),
          .mh_objRightBorder = ship.mh_objParent.addChild("rightBorder", {drift.reach, 0}),
          .mh_skelAnimationBear = fleet.cub.f_GetSkelAnimation(),
          .m_speed = drift.speed,
          .mc_Help = help,
          .mc_Tilt = tilt};
}

}  // namespace stage
