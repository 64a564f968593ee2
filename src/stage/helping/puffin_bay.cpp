/*
 * Builds the backdrop of the bay: sea and shoals, two arms of cliffs, drifting picnic things, and
 * a few animals. The cliffs are one picture repeated from a table, and depth comes from their
 * scale, drawing order and tint. All of it is scenery with no behaviour beyond its own animation,
 * and the caller chooses only the waterline.
 */
#include "stage/helping/puffin_bay.h"

#include "stage/props/sea.h"

namespace stage {
namespace {

struct Crag {
  Place place;
  const char* puffin = nullptr;  // the animation of the one on top
};

/// Far to near: the two arms of the bay.
constexpr Crag kCrags[]{
    {{.at = {0.66f, 0.46f}, .scale = 0.3f}},
    {{.at = {0.95f, 0.44f}, .scale = 0.55f}},
    {{.at = {1.95f, 0.4f}, .scale = 0.95f}},
    {{.at = {1.58f, 0.39f}, .scale = 0.85f}},
    {{.at = {1.2f, 0.33f}, .scale = 0.72f}, "hop"},
    {{.at = {2.27f, 0.2f}, .scale = 1.2f}},
    {{.at = {1.8f, 0.1f}, .scale = 0.8f}, "idle"},
    {{.at = {2.18f, -0.2f}, .scale = 0.95f}},
    {{.at = {-0.98f, 0.45f}, .scale = 0.42f, .mirrored = true}},
    {{.at = {-1.92f, 0.4f}, .scale = 0.95f, .mirrored = true}},
    {{.at = {-1.56f, 0.39f}, .scale = 0.8f, .mirrored = true}},
    {{.at = {-1.24f, 0.34f}, .scale = 0.6f, .mirrored = true}},
    {{.at = {-2.24f, 0.14f}, .scale = 1.15f, .mirrored = true}},
    {{.at = {-1.72f, 0.06f}, .scale = 0.7f, .mirrored = true}, "idle"},
    {{.at = {-2.12f, -0.28f}, .scale = 0.85f, .mirrored = true}, "hop"},
};

void addCliffs(Object& root) {
  // Relative to the crag, so the puffin shrinks with it: 0.72 * 0.9 is about 0.65. On a mirrored
  // crag the two flips cancel, so the puffins on the two arms face opposite ways.
  constexpr Place kOnTurf{.at = px(10, -252), .scale = 0.9f, .mirrored = true};
  int order = 0;
  for (const auto& [place, puffin] : kCrags) {
    Sprite& crag = addSprite(root, "drown/crag", {Layer::Background, order++}, place);
    // 0 at y 0.46 and 1 at y -0.2. The farthest crag stays white, while one at -0.2 has green 0.91
    // and blue 0.76.
    const float nearness = inverseLerp(0.46f, -0.2f, place.at.y);  // a warmer tone sets it off from those behind
    crag.color = {1, 1 - 0.09f * nearness, 1 - 0.24f * nearness, 1};
    // The puffin takes the number after its crag, so it stands in front of that crag but behind
    // the next: the fifth crag is 4, its puffin 5, the sixth crag 6.
    if (puffin) addRig(crag.object(), "puffin", {Layer::Background, order++}, kOnTurf, puffin);
  }
}

void addFlotsam(Object& root) {
  // The cliffs and their puffins use up 0 to 18, so 100 keeps the flotsam in front with room for
  // more crags.
  constexpr Sorting kAfloat{Layer::Background, 100};
  addSprite(addBob(root, 0.01f, 1.6f), "drown/capsized", kAfloat, {.at = {-0.47f, 0.33f}});
  addSprite(addBob(root, 0.012f, 1.2f), "drown/picnic/basket", kAfloat, {.at = {-0.42f, 0.06f}});
  addSprite(addSway(root, 0.03f, 3.1f), "drown/picnic/hat", kAfloat, {.at = {0.6f, 0.28f}, .scale = 0.8f});
  addSprite(addBob(root, 0.012f, 1.4f), "drown/picnic/teapot", kAfloat, {.at = {1.5f, -0.42f}});
}

}  // namespace

void addPuffinBay(Object& root, float waterline) {
  addSea(root, {.horizon = 0.52f, .waterline = waterline, .sun = std::nullopt});
  addShoals(root, -0.45f);
  addCliffs(root);
  addFlotsam(root);
  addRig(root, "hubTurtle", Layer::Background, {.at = {-1.62f, -0.6f}, .scale = 0.7f});
  addSprite(root, "hub/rock", Layer::Background, {.at = {1.95f, -0.68f}});
  addRig(root, "puffin", {Layer::Background, 1}, {.at = {1.95f, -0.585f}, .mirrored = true});
}

}  // namespace stage
