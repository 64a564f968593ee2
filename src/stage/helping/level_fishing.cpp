/*
 * Builds the fishing scene: a strip of sea over a cut-away view of the deep, a ship with a net on
 * a davit, a jetty with a bucket, and the fish. The net's star and each fish need the fish pool,
 * while the pool needs the net and the fish templates, so the pool is passed as a link and bound
 * after them. Borders, net and progress bar are made before the templates and the pool that refer
 * to them.
 */
#include "games/helping/fishing/level_fishing.h"

#include "stage/props/controls.h"
#include "stage/props/davit.h"
#include "stage/props/deep.h"
#include "stage/props/shores.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr Berth kBerth{.at = {-0.56f, -0.02f}, .scale = 0.74f};
constexpr float kFishScale = 1.12f;
constexpr float kNetScale = 1.25f;
// `px` turns pixels down into negative y, and the factor matches the scaled mesh: 108 pixels in
// the art become 135 below the rope's end.
constexpr Vec2 kBag = px(0, 108) * kNetScale;  // below the rope's end

// Units a second, a kind of `kFishRigs` a row: slow enough to be still under the net when it opens.
constexpr auto kFishSpeeds = rowsOf<Range, kFishRigs.size()>(
    {{0.18f, 0.28f}, {0.16f, 0.25f}, {0.15f, 0.22f}, {0.17f, 0.26f}, {0.18f, 0.28f}, {0.17f, 0.26f}, {0.22f, 0.3f}});

/// The sea, cut away below the ship.
void addScenery(Object& root) {
  constexpr float kCut = -0.08f;
  // The sea runs 0.02 below the cut, to -0.1, so it overlaps the deep, which starts at -0.08, and
  // no gap can show along the seam.
  addSea(root, {.horizon = 0.36f, .waterline = kBerth.at.y, .sun = std::nullopt, .bottom = kCut - 0.02f});
  addDeep(root, {.top = kCut, .sand = -0.84f, .layer = Layer::Water, .growth = 0.65f});
  addStrip(addSway(root, 0.05f, 2.8f), "fishing/surface", Layer::House, {.y = kCut, .speed = 0.03f});
  addSprite(root, "hub/island2", Layer::Background, {.at = {-1.8f, 0.14f}, .scale = 0.75f, .mirrored = true});
  addSprite(addBob(root, 0.006f, 1.7f), "fishing/lily", Layer::Middle, {.at = {-1.42f, 0.03f}, .scale = 0.6f});
}

// The side borders are children of the edge objects, so they follow the real width of the screen
// and stay 0.31 beyond it. The upper and lower ones are fixed heights: -0.36 is well under the
// cut, and -0.75 is 0.09 above the sand.
C_FishingBorders& addBorders(Object& root) {
  constexpr float kOffScreen = 0.31f;  // half a fish
  return root.add<C_FishingBorders>({.mh_BorderLeftTransf = addEdge(root, -1).addChild("border", {-kOffScreen, 0}),
                                     .mh_BorderRightTransf = addEdge(root, 1).addChild("border", {kOffScreen, 0}),
                                     .mh_BorderTopTransf = root.addChild("border", {0, -0.36f}),
                                     .mh_BorderBottomTransf = root.addChild("border", {0, -0.75f})});
}

C_FishingNet& addNet(Object& root, const C_FishingBear& cub, Object& bucket, const Link<C_FishingFishesPool>& pool) {
  const Davit davit = addDavit(root, kBerth, 1 / C_FishingNet::kScalePerUnit);
  Object& net = davit.pulley.addChild("net");
  // The scale sits on the mesh alone and the net object keeps scale 1. That is why the bag's
  // offset and the collider's radius are multiplied by `kNetScale` themselves: 0.26 * 1.25 =
  // 0.325.
  Sprite& mesh = addBlankSprite(net, "mesh", kTackleLayer, {.scale = kNetScale});
  Object& bob = addSprite(davit.pulley, "fishing/net/float", {kTackleLayer, 1}).object();

  // The landing hangs from the pulley and the bag from the net, both at `kBag`. They coincide
  // while the net is at the pulley's origin, but the landing doesn't follow when the net moves
  // away.
  Object& landing = davit.pulley.addChild("landing", kBag);
  auto& star =
      landing.add<C_FishingStarBucket>({.mh_objThis = addSprite(landing, "ui/progressStar", {Layer::UI, -1}).object(),
                                        .mh_objBucketTransf = bucket,
                                        .mc_FishingFishesPool = pool});
  return davit.pulley.add<C_FishingNet>(
      {.mh_objNetPointTransf = davit.ropeEnd,
       .mh_objNetTransf = net,
       .mh_objFloatTransf = bob,
       .mh_objBagTransf = net.addChild("bag", kBag),
       .mm_netSprite = std::to_array({&picture("fishing/net/open"), &picture("fishing/net/closed")}),
       .mh_objNetSprRend = mesh,
       .mh_collider = addTrigger(net, "net", Circle{0.26f * kNetScale}),
       .mc_FishingStarBucket = star},
      AimedRopeData{.mh_objRopeTransf = davit.rope,
                    .mh_skelAnimation = cub.f_GetSkelAnimation(),
                    .m_speed = 44,
                    .m_drawInRate = 4,
                    .m_edgeMargin = 0.4f});  // the open net's half width, and a little
}

}  // namespace

SceneRoot& buildLevelFishing(Object& root) {
  addScenery(root);
  const BambooJetty jetty = addBambooJetty(root, {.at = {1.08f, 0.07f}, .scale = 0.68f, .mirrored = true});
  const Fleet fleet = addFleet(root, kBerth);

  // Unbound until the pool is created below; nothing may dereference it before then.
  auto pool = Link<C_FishingFishesPool>::later();
  auto& borders = addBorders(root);
  auto& net = addNet(root, fleet.cub, jetty.bucketMouth, pool);
  auto& bar = root.add<C_FishingProgressBar>(addProgressBar(root));

  std::vector<Template<C_FishingFish>> fishes;
  for (size_t kind = 0; kind < kFishRigs.size(); ++kind) {
    // `kind` picks both the rig and the speed range, so `kFishSpeeds` must keep the order of
    // `kFishRigs`: kind 2 swims at 0.15 to 0.22. It is captured by value because the template
    // outlives the loop step.
    fishes.emplace_back([kind, pool, &borders, &net](Object& fish) -> C_FishingFish& {
      return fish.add<C_FishingFish>(
          {.mh_skelAnimation = addRig(fish, kFishRigs[kind], Layer::Actors, {.scale = kFishScale}),
           .mh_collider = addTrigger(fish, "fish", Circle{0.16f}),
           .m_speedMin = kFishSpeeds[kind].min,
           .m_speedMax = kFishSpeeds[kind].max,
           .mc_FishingFishesPool = pool,
           .mc_FishingBorders = borders,
           .mc_FishingNet = net});
    });
  }
  pool.bind(root.addChild("fishes").add<C_FishingFishesPool>({.mc_FishingNet = net,
                                                              .mc_FishingProgressBar = bar,
                                                              .mh_fishesPrefabs = fishes,
                                                              .m_fishesForWin = 12,
                                                              .m_fishesMaxSpawn = 15}));

  return root.add<C_LevelFishing>(
      {.mc_FishingFishesPool = *pool,
       .mc_FishingProgressBar = bar,
       .mc_FishingNet = net,
       .mc_FishingShipsPool = addShipsPool<C_FishingShipsPool>(fleet),
       .mc_FishingPlayer = fleet.home.add<C_FishingPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box})});
}

}  // namespace stage
