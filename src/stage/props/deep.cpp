/*
 * Builds the underwater scenery from back to front, giving each layer the next sorting order.
 * Things further away slide by a smaller share of `current`, which gives the depth. The garden on
 * the sand is laid out twice, one period apart, so that its scroller can wrap around unnoticed.
 */
#include "stage/props/deep.h"

namespace stage {
namespace {

void addGarden(Object& parent, const DeepLook& look, Sorting sorting) {
  constexpr float kPeriod = 5.6f;  // wider than the widest screen and a plant
  struct Plant {
    const char* name;  // a picture, or null for weed
    float x;
    float sunk;  // below the top of the sand
    float scale;
  };
  static constexpr Plant kPlants[]{{nullptr, -2.15f, 0.08f, 1.1f},        {"deep/rock0", -1.85f, 0.12f, 1},
                                   {"deep/coral0", -1.55f, 0.09f, 1},     {nullptr, -1.25f, 0.07f, 0.85f},
                                   {"deep/shell", -0.7f, 0.2f, 0.8f},     {"deep/coral1", -0.45f, 0.07f, 0.7f},
                                   {"deep/starfish", 0.35f, 0.22f, 0.8f}, {nullptr, 0.6f, 0.06f, 0.6f},
                                   {"deep/coral2", 1.2f, 0.08f, 0.9f},    {nullptr, 1.5f, 0.09f, 1},
                                   {"deep/rock1", 1.85f, 0.13f, 1},       {"deep/coral0", 2.25f, 0.08f, 0.8f}};

  Object& garden = addScroller(parent, "garden", kPeriod, look.current);
  for (const float shift : {0.0f, kPeriod}) {
    for (const Plant& plant : kPlants) {
      // The test uses the place before `shift`, so both copies drop the same plants and stay
      // alike. With a clearing of 0.5, the coral at -0.45 and the starfish at 0.35 are left out.
      if (std::abs(plant.x) < look.clearing) continue;
      // The depth in the sand grows with the plant, so a larger one does not show its foot.
      const Place place{.at = {plant.x + shift, look.sand - plant.sunk * look.growth},
                        .scale = plant.scale * look.growth,
                        .mirrored = plant.x > 0};
      if (plant.name) {
        addSprite(garden, plant.name, sorting, place);
      } else {
        addRig(garden, "weed", sorting, place);
      }
    }
  }
}

}  // namespace

void addDeep(Object& root, const DeepLook& look) {
  Object& deep = root.addChild("deep");
  // The calls to `next` run in order: water 100, rays 101, far reef 102, bubbles 103, sand 104 and
  // garden 105. The coral reef's sortings are fixed numbers in this row, so a layer put in between
  // would shift the later ones and break that fit.
  int order = 100;
  const auto next = [&] { return Sorting{look.layer, order++}; };

  addBand(deep, "deep/water", next(), look.sand - 0.1f, look.top);
  addStrip(addSway(deep, 0.15f, 5), "deep/rays", next(), {.y = look.top, .speed = look.current / 6});
  addStrip(deep, "deep/farReef", next(), {.y = look.sand - 0.06f, .speed = look.current / 3});
  // By default this is 1.72 / 8 = 0.215. The fastest bubble that lives longest, 7.5 seconds,
  // climbs 7.5 / 8 of the water and so stays below the top.
  const float rise = (look.top - look.sand) / 8;  // units a second, so that they fade before the surface
  deep.addChild("bubbles", {0, look.sand})
      .add<Particles>({.picture = picture("fx/bubble"),
                       .sorting = next(),
                       .rate = 2.5f,
                       .playsOnEnable = true,
                       .startsFull = true,
                       .area = {2 * kWidestEdge, 0},
                       .life = {5, 7.5f},
                       .speed = {rise * 0.7f, rise},
                       .heading = {85, 95},
                       .size = {0.3f, 0.8f},
                       .fadeIn = 0.1f});
  addStrip(deep, "deep/sand", next(), {.y = look.sand, .speed = look.current, .skirt = look.sand + 1});
  addGarden(deep, look, next());
}

}  // namespace stage
