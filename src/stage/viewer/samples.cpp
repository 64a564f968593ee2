/*
 * Builds a small sea bay in which four sample components can be watched: one on the sky, one on a
 * balloon and two on fish. The sea comes first, since the sky component works on its sky, sun and
 * cloud sprites.
 */
#include "viewer/samples.h"

#include "stage/props/sea.h"
#include "stage/viewer/viewer.h"

namespace stage {
namespace {

/// A bay for the trials to play in, clear of their paths.
void addBay(Object& root) {
  // Island and breakwater share one depth, behind the dinghy at 15 and the birds at 25.
  constexpr Sorting kFarWater{Layer::Sea, 5};
  addSprite(root, "hub/island5", kFarWater, {.at = {-1.05f, -0.16f}, .scale = 0.9f});
  addSprite(root, "harbour/breakwater", kFarWater, {.at = {1.18f, -0.16f}});
  addSprite(addBob(root, 0.008f, 1.7f), "harbour/dinghy", {Layer::Sea, 15}, {.at = {-0.3f, -0.43f}});
  addRig(root, "hubPelican", {Layer::Sea, 25}, {.at = {-1.05f, -0.55f}, .scale = 0.75f});
  addRig(root, "hubGull", {Layer::Sea, 25}, {.at = {1.55f, -0.55f}, .scale = 0.75f});
}

}  // namespace

void buildSamples(Object& top) {
  Object& root = top.addChild("samples");
  const Sea sea = addSea(root, {});
  addBay(root);

  // A white sky takes the gradient's colours as they are, and the sun's glow fades with the clouds.
  sea.sky.picture = &picture("ui/panel");
  sea.sky.object().name = "sky";
  // Works on a copy, so the sea's own list stays as it is. The first sun sprite joins the clouds
  // and the last is passed on as the sun, which needs a sun of at least one sprite; with exactly
  // one, it would play both parts.
  std::vector<Sprite*> clouds = sea.clouds;
  clouds.push_back(sea.sun.front());
  // The gradient's stops run upwards from 0 to 1.
  root.add<test3>({.mh_objThisSprRend = sea.sky,
                   .mh_objSunSprRend = *sea.sun.back(),
                   .m_gradient = {{0, rgb(0x88d3f7)},
                                  {0.2f, rgb(0xb9e9fb)},
                                  {0.4f, rgb(0xffd9a0)},
                                  {0.7f, rgb(0xf59cae)},
                                  {1, rgb(0x7470cf)}},
                   .mmh_clouds = clouds});

  addSprite(root, "fx/balloon", Layer::Actors, {.scale = 0.7f}).object().add<test>();
  // Start and end share the height of -0.4, so the path between them is level and 0.8 long.
  addRig(root, "fishClown", Layer::Actors, {.scale = 0.7f})
      .object()
      .add<test2>({._startPos = {0.3f, -0.4f, 0}, ._endPos = {1.1f, -0.4f, 0}});
  // The two ends lie at -3 and 3, level at -0.76, which is below the birds at -0.55.
  addRig(root, "fishRay", Layer::Actors, {}, "swim")
      .object()
      .add<testskat>({._startPos = {-3, -0.76f, 0}, ._endPos = {3, -0.76f, 0}});
}

}  // namespace stage
