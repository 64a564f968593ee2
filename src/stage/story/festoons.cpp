/*
 * Lays out cords of lamps and rainbows from short overlapping dashes, and wires up cascades, which
 * reveal a list of pieces. A curve is cut into straight stretches, each drawn as one stretched and
 * turned sprite. The rainbow passes its dashes on to a cascade per band, while the fairy lights
 * are handed back to the caller. The returned pointers don't own anything: the objects belong to
 * the tree under the given parent.
 */
#include "stage/story/festoons.h"

namespace stage {
namespace {

constexpr std::array kColors{rgb(0xff8fae), rgb(0xffdf6e), rgb(0x96eca0), rgb(0x86dcfa), rgb(0xc4a2fa)};

/// One stretch of a curve. Its round ends reach a little past both points.
Sprite& addDash(Object& parent, Sorting sorting, Vec2 from, Vec2 to, float width, Color color) {
  // The dash is centred between its points and 1.6 times as long as their distance. From (0, 0) to
  // (0.1, 0) it is 0.16 long, so 0.03 sticks out at either end and hides the joint with its
  // neighbour.
  constexpr float kOverlap = 1.6f;
  const Vec2 way = to - from;
  const Place place{.at = (from + to) / 2.0f, .angle = std::atan2(way.y, way.x) * kDegreesPerRadian};
  Sprite& dash = addSprite(parent, "fx/dash", sorting, place);
  dash.area = Rect::around({}, {glm::length(way) * kOverlap, width});
  dash.color = color;
  return dash;
}

}  // namespace

std::vector<Object*> addFairyLights(Object& parent, Sorting sorting, Vec2 from, Vec2 to, float sag) {
  constexpr float kLampGap = 0.1f;
  // A whole number of gaps, so the spacing is only close to `kLampGap`: a distance of 0.68 gives 7
  // gaps of about 0.097. Below 0.05 it rounds to 0; the loop then doesn't run, nothing is divided
  // by zero, and the list comes back empty.
  const float gaps = std::round(glm::distance(from, to) / kLampGap);
  const auto along = [&](float gap) {
    const float share = gap / gaps;
    // A parabola that is 0 at both ends. Halfway, 4 * 0.5 * 0.5 = 1, so `sag` is exactly the drop
    // in the middle.
    return lerp(from, to, share) - Vec2{0, 4 * sag * share * (1 - share)};
  };
  Object& cord = parent.addChild("fairyLights");
  const Sorting overCord{sorting.layer, sorting.order + 1};
  std::vector<Object*> lights;
  for (float gap = 0; gap < gaps; ++gap) {
    // Two dashes per gap, which meet at its middle, where the lamp hangs. The cord therefore bends
    // at the lamps, and both of its ends stay bare.
    for (const float half : {0.0f, 0.5f}) {
      addDash(cord, sorting, along(gap + half), along(gap + half + 0.5f), 0.009f, rgb(0x4a4478));
    }
    const Color color = kColors[lights.size() % kColors.size()];
    const Vec2 lamp = along(gap + 0.5f) - Vec2{0, 0.016f};
    // This dark bulb belongs to the cord and not to the light, so it stays visible when the light
    // is switched off.
    addSprite(cord, "fx/dot", sorting, {.at = lamp, .scale = 0.75f}).color = lerp(color, rgb(0x4a4478), 0.55f);
    Object& light = cord.addChild("light", lamp);
    addSprite(light, "fx/glow", overCord, {.scale = 0.7f}).color = withAlpha(color, 0.85f);
    addSprite(light, "fx/dot", overCord, {.scale = 0.8f}).color = color;
    addSprite(light, "fx/dot", overCord, {.scale = 0.42f});
    lights.push_back(&light);
  }
  return lights;
}

std::vector<Cascade*> addRainbow(Object& root, Vec2 middle, float radius) {
  constexpr float kBandWidth = 0.052f;
  constexpr float kDashAngle = 3;  // degrees
  constexpr Sorting kOverTheSun{Layer::Sky, 3};
  Object& rainbow = root.addChild("rainbow", middle);
  std::vector<Cascade*> bands;
  for (const Color color : kColors) {
    // Made anew for each band, because it copies `radius`. Outside the loop it would keep the
    // first value and all bands would coincide.
    const auto at = [radius](float angle) {
      return radius * Vec2{std::cos(angle / kDegreesPerRadian), std::sin(angle / kDegreesPerRadian)};
    };
    std::vector<Object*> dashes;
    // 60 dashes, from 0 degrees on the right over the top to 180 on the left. Their order in the
    // list is the order in which the band is drawn.
    for (float angle = 0; angle < 180; angle += kDashAngle) {
      dashes.push_back(
          &addDash(rainbow, kOverTheSun, at(angle), at(angle + kDashAngle), 1.3f * kBandWidth, color).object());
    }
    bands.push_back(&addCascade(rainbow, std::move(dashes), {Layer::Sky, 5}, 1.6f));
    // A radius of 1 gives bands at 1, 0.948, 0.896, 0.844 and 0.792, so `radius` must exceed
    // 0.208. The dashes are 1.3 bands wide, which lets neighbouring bands overlap without a slit.
    radius -= kBandWidth;
  }
  return bands;
}

Cascade& addCascade(Object& parent, std::vector<Object*> pieces, Sorting sorting, float time) {
  Object& wand = parent.addChild("wand");
  auto& sparks = wand.add<Particles>({.picture = picture("fx/sparkle"),
                                      .sorting = sorting,
                                      .colors = {kWhite, rgb(0xfff3a8)},
                                      .rate = 50,
                                      .life = {0.5f, 1},
                                      .speed = {0.05f, 0.25f},
                                      .size = {0.6f, 1.3f},
                                      .endSize = 0.2f,
                                      .gravity = 0.25f});
  return wand.add<Cascade>({.mmh_objPieces = std::move(pieces), .mh_objSparks = sparks, .m_time = time});
}

}  // namespace stage
