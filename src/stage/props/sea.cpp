/*
 * Builds a sea view in layers, from sky, sun or stars and clouds to hills and rows of waves, and
 * collects pointers to the sprites and strips in a `Sea` for the caller. The mood picks the
 * picture names and which parts appear at all. Wave heights come first, from horizon to bottom,
 * and everything about a row follows from its index: its art, depth, speed, sway and the length of
 * its body.
 */
#include "stage/props/sea.h"

#include "shell/common/ambient.h"

namespace stage {
namespace {

constexpr float kTileDepth = 0.088f;  // units from a wave's crests to the bottom of its tile
constexpr float kWaveGap = 0.23f;     // between two waves
constexpr float kStagger = 0.17f;     // so that no two rows of crests line up
constexpr int kOrderStep = 10;

/// What the name of a picture of the sea ends with in each mood.
struct MoodSuffix {
  Mood mood;
  const char* suffix;
};

constexpr std::array<MoodSuffix, indexOf(Mood::count)> kSuffixes{{
    {Mood::day, ""},
    {Mood::dusk, "_dusk"},
    {Mood::night, "_night"},
    {Mood::storm, "_storm"},
}};
static_assert(isInEnumOrder(kSuffixes, &MoodSuffix::mood));

// `wave2` at night becomes `sea/wave2_night`, so each picture used through here must exist for
// every mood that shows it.
std::string inMood(const std::string& name, Mood mood) { return "sea/" + name + kSuffixes.at(indexOf(mood)).suffix; }

std::vector<Sprite*> addSun(Object& parent, Vec2 at, Mood mood) {
  Sprite& glow = addSprite(parent, "sea/sunGlow", {Layer::Sky, 2}, {.at = at, .scale = mood == Mood::night ? 0.7f : 1});
  Sprite& disc = addSprite(parent, mood == Mood::night ? "sea/moon" : "sea/sun", {Layer::Sky, 3}, {.at = at});
  if (mood == Mood::night) {
    glow.color.a = 0.3f;
  } else {
    // Only the sun gets this behaviour; the moon is a plain picture with a smaller, fainter glow.
    disc.object().add<C_Sun>();
  }
  return {&glow, &disc};
}

std::vector<Sprite*> addClouds(Object& parent, const SeaLook& look) {
  constexpr float kPeriod = 5.6f;  // wider than the widest screen and a cloud
  struct Cloud {
    const char* name;
    float x;
    float height;  // share of the sky
    float scale;
  };
  static constexpr Cloud kClouds[]{{"cloud0", -1.0f, 0.58f, 1},
                                   {"cloud1", 0.45f, 0.5f, 0.7f},
                                   {"cloud2", 1.55f, 0.36f, 0.8f},
                                   {"cloud1", -2.1f, 0.34f, 0.8f},
                                   {"cloud0", 2.45f, 0.7f, 0.75f}};

  // The clouds drift at 0.02 units a second even when the current is 0.
  Object& bank = addScroller(parent, "clouds", kPeriod, 0.02f + look.current / 10);
  std::vector<Sprite*> clouds;
  for (const float shift : {0.0f, kPeriod}) {
    for (const Cloud& cloud : kClouds) {
      // A share of 0 is the horizon and 1 the top of the screen. With the horizon at 0.4, a share
      // of 0.5 gives 0.7.
      const Vec2 at{cloud.x + shift, lerp(look.horizon, 1, cloud.height)};
      clouds.push_back(
          &addSprite(bank, inMood(cloud.name, look.mood), {Layer::Sky, 4}, {.at = at, .scale = cloud.scale}));
    }
  }
  return clouds;
}

void addGulls(Object& parent, float horizon) {
  Object& flock = parent.addChild("gulls", {-0.7f, lerp(horizon, 1, 0.36f)});
  // Both curves start and end at 0, so a run brings the flock back to where it began without a
  // jump.
  flock.add<C_Gulls>({.m_animX = Curve::eased({{0, 0}, {0.3f, 1.7f}, {0.8f, -0.8f}, {1, 0}}),
                      .m_animY = Curve::eased({{0, 0}, {0.2f, 0.12f}, {0.45f, -0.03f}, {0.7f, 0.15f}, {1, 0}})});
  addRig(flock, "farGull", {Layer::Sky, 5});
  addRig(flock, "farGull", {Layer::Sky, 5}, {.at = {-0.15f, -0.08f}, .scale = 0.7f});
}

/// Each body reaches only as far as the next wave's tile, which keeps the overdraw down.
void addWaves(Object& parent, const SeaLook& look, Sea& sea) {
  constexpr float kCrestsOverWaterline = 0.025f;
  std::vector<float> heights = backWaveHeights(look);
  const size_t behind = heights.size();
  // The first front wave lies at the ship's waterline, and more follow towards the viewer. A row
  // with less than half a tile above the bottom is left out. If `bottom` is close to the
  // waterline, there are no front waves.
  for (float y = look.waterline + kCrestsOverWaterline; y > look.bottom + kTileDepth / 2; y -= kWaveGap)
    heights.push_back(y);

  // `front` is valid because `backWaveHeights` returns at least two heights. This plain water
  // fills the space between the horizon and the first crests.
  const Strip flat{.y = look.horizon, .speed = look.current / 8, .skirt = look.horizon - heights.front()};
  sea.waves.push_back(&addStrip(parent, inMood("water", look.mood), Layer::Sea, flat));
  for (size_t i = 0; i < heights.size(); ++i) {
    const bool isBehind = i < behind;
    // This reaches 1 at the first front wave and goes on growing. With two waves behind, the rows
    // get 1/3, 2/3, 1, 4/3 and so on, so the sea slides at exactly `current` where the ship
    // floats.
    const float nearness = static_cast<float>(i + 1) / static_cast<float>(behind + 1);
    // The back rows are split between tiles 0 and 1, the first front row uses 2, and the rest use
    // 3. With five rows behind, integer division gives 0, 0, 0, 1, 1.
    const size_t tile = isBehind ? 2 * i / behind : std::min<size_t>(2 + i - behind, 3);
    // Back rows take orders 10, 20 and up in `Layer::Sea`; front rows restart at 0 in
    // `Layer::Water`. The steps of ten leave room to place things between two waves.
    const Sorting depth{isBehind ? Layer::Sea : Layer::Water,
                        kOrderStep * static_cast<int>(isBehind ? i + 1 : i - behind)};
    // The last row has no next wave to hide its end, so its skirt stops one tile depth above the
    // bottom and the tile's own depth makes up the rest.
    const float below = i + 1 < heights.size() ? heights[i + 1] : look.bottom + kTileDepth;
    Object& swell = addSway(parent, (i % 2 ? -0.04f : 0.04f) * nearness, 2.2f + 0.4f * nearness);
    Object& staggered = swell.addChild("wave", {kStagger * static_cast<float>(i), 0});
    sea.waves.push_back(&addStrip(staggered, inMood("wave" + std::to_string(tile), look.mood), depth,
                                  {.y = heights[i], .speed = look.current * nearness, .skirt = heights[i] - below}));
  }
}

}  // namespace

// Spreads the waves evenly between horizon and waterline, leaving out both ends, since `addWaves`
// starts its front rows near the waterline. From 0.4 to -0.6 there is room for floor(1 / 0.23) = 4
// gaps, which puts waves at 0.15, -0.1 and -0.35. The minimum of three gaps keeps two waves even
// in a narrow sea.
std::vector<float> backWaveHeights(const SeaLook& look) {
  const float gaps = std::max(3.0f, std::floor((look.horizon - look.waterline) / kWaveGap));
  std::vector<float> heights;
  for (float wave = 1; wave < gaps; ++wave) heights.push_back(lerp(look.horizon, look.waterline, wave / gaps));
  return heights;
}

void addShoals(Object& root, float y) {
  constexpr float kPeriod = 2.6f;
  // Back waves count up in tens, so this order covers up to nine of them, and it stays under the
  // orders from 100 that `addDeep` uses.
  constexpr Sorting kOverTheWaves{Layer::Sea, 99};
  Object& shoals = addScroller(addBob(root, 0.02f, 2.3f), "shoals", kPeriod, 0.09f);
  // One period is narrower than a wide screen, so four copies are laid side by side to keep it
  // filled while the scroller slides.
  for (const float x : {-kPeriod, 0.0f, kPeriod, 2 * kPeriod}) {
    addSprite(shoals, "sea/shoal", kOverTheWaves, {.at = {x - 1, y + 0.1f}, .scale = 0.8f});
    addSprite(shoals, "sea/shoal", kOverTheWaves, {.at = {x + 0.4f, y - 0.1f}});
  }
}

std::vector<Sprite*> addStars(Object& parent, float horizon) {
  constexpr int kStarCount = 34;
  constexpr Vec2 kScatter{0.618034f, 0.414214f};  // irrational steps spread points evenly without a pattern
  std::vector<Sprite*> stars;
  for (int i = 0; i < kStarCount; ++i) {
    // Keeping only the fraction wraps the steps into the range from 0 to 1: the first star gets
    // (0.618, 0.414), the second (0.236, 0.828). Nothing here is random, so the same horizon gives
    // the same sky.
    const Vec2 share = glm::fract(kScatter * static_cast<float>(i + 1));
    const Vec2 at{lerp(-kWidestEdge, kWidestEdge, share.x), lerp(horizon + 0.2f, 0.96f, share.y)};
    // The sizes cycle through 0.55, 0.75 and 0.95, and the twinkle's limits below scale with them.
    const float size = 0.55f + 0.2f * static_cast<float>(i % 3);
    Sprite& star = addSprite(parent, "sea/star", {Layer::Sky, 1}, {.at = at});
    star.object().add<C_SkyStar>({.mh_objSpriteRendThis = star,
                                  .m_scaleDefault = size,
                                  .m_scaleMin = size * 0.6f,
                                  .m_scaleMax = size * 1.35f,
                                  .m_alphaDefault = 0.8f,
                                  .m_alphaMin = 0.4f,
                                  .m_alphaMax = 1,
                                  .m_speedMax = 1.6f,
                                  .m_speedMin = 0.7f});
    stars.push_back(&star);
  }
  return stars;
}

Sea addSea(Object& root, const SeaLook& look) {
  Object& scenery = root.addChild("sea");
  // The sky reaches 0.01 below the horizon and the hills 0.005, so that no gap opens where they
  // meet the water.
  Sea sea{.sky = addBand(scenery, inMood("sky", look.mood), Layer::Sky, look.horizon - 0.01f, 1)};
  if (look.sun && look.mood != Mood::storm) sea.sun = addSun(scenery, *look.sun, look.mood);
  if (look.mood == Mood::night) {
    sea.stars = addStars(scenery, look.horizon);
  } else {
    sea.clouds = addClouds(scenery, look);
  }
  if (look.mood == Mood::day) addGulls(scenery, look.horizon);
  // The hills must be added before `addWaves`, which appends the flat water and then the rows from
  // far to near. Code that reads `waves` by index depends on this order.
  sea.waves.push_back(&addStrip(scenery, inMood("hills", look.mood), Layer::Far,
                                {.y = look.horizon - 0.005f, .speed = look.current / 16}));
  addWaves(scenery, look, sea);
  return sea;
}

}  // namespace stage
