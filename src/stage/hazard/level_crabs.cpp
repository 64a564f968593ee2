/*
 * Puts together the crab level: reef, ships, bubble cannon, crabs and the level component that
 * ties them together. buildLevelCrabs() makes the lanes, the progress bar and the bubbles early,
 * because later parts take references to them. The crabs are only described there, as templates
 * that hold the arguments of addCrab() until a crab is made from one. Their pool is handed out as
 * an unbound link and bound once the templates exist.
 */
#include "games/hazard/crabs/level_crabs.h"

#include "stage/hazard/fruit.h"
#include "stage/hazard/reef.h"
#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/scenes.h"

namespace stage {
namespace {

// The fleet and the cannon are both placed from this, so they move together when it changes.
constexpr Berth kBerth{.at = {0, kReefWaterline}, .scale = 0.66f};
// Scales the crab's rig, shadow and bubble, the last to 1.1 * 1.08 = 1.188. The body's collision
// circle is a plain 0.2, so a new size leaves it as it was.
constexpr float kCrabSize = 1.08f;
constexpr std::array kCrabRigs{"crab", "crab_orange", "crab_purple", "crab_pink"};

Particles& addSparkles(Object& object, int count) {
  return object.add<Particles>({.picture = picture("fx/sparkle"),
                                .sorting = {Layer::Bubbles, 20},
                                .colors = {kWhite, rgb(0xfff09a), rgb(0xffc2e8), rgb(0xb6f6ff)},
                                .burst = count,
                                .life = {0.35f, 0.6f},
                                .speed = {0.6f, 1},
                                .size = {0.6f, 1.1f},
                                .endSize = 0.4f,
                                .drag = 2});
}

/// Its clock starts when the crab is let out, so it climbs up from behind the rocks.
Skeleton& addCrabRig(Object& body, const char* rigName) {
  Skeleton& crab = addRig(body, rigName, Layer::Crabs, {.scale = kCrabSize}, {});
  crab.playOnce("emerge");
  // Queued behind the climb, so the crab starts to run only when it has emerged.
  crab.queueLoop("run");
  return crab;
}

/// A caught crab is knocked outwards and then drifts back in, which keeps its bubble off the Back button.
C_CrabsCrab& addCrab(Object& crab, const char* rigName, const FruitKind& kind, C_CrabsReefLanes& lanes,
                     const Link<C_CrabsPool>& pool) {
  // The bubble hangs on the body and goes where it goes, while the fruit is a child of the crab
  // itself, so moving or hiding the body leaves the fruit alone.
  Object& body = crab.addChild("body");
  Sprite& bubble = addSprite(body, "hazard/bubble", Layer::Bubbles, {.at = {0, 0.02f}, .scale = 1.1f * kCrabSize});
  bubble.object().setActive(false);
  Object& fruit = crab.addChild("fruit");
  fruit.setActive(false);
  // In the first 12% x goes to -0.14, the outward knock, and by the end it reaches 0.5 the other
  // way, while y climbs to 2.5.
  return crab.add<C_CrabsCrab>({.m_animX = Curve{{0, 0}, {0.12f, -0.14f}, {0.5f, 0.42f}, {1, 0.5f}},
                                .m_animY = Curve{{0, 0}, {0.15f, 0.55f}, {0.6f, 1.45f}, {1, 2.5f}},
                                .mh_objCrabTransf = body,
                                .mh_skelAnimation = addCrabRig(body, rigName),
                                .mh_objShadow = addSprite(body, "fx/shadow", {Layer::Crabs, -1},
                                                          {.at = {0, -0.12f * kCrabSize}, .scale = kCrabSize})
                                                    .object(),
                                .mh_colliderCrab = addCollider(body, "crab", Circle{0.2f}),
                                .mh_objRigidBody = body.add<Body>({.gravityScale = 0.25f}),
                                .m_speed = 0.14f,
                                .mh_objBubble = bubble,
                                .mh_colliderBubble = addCollider(bubble.object(), "bubble", Circle{0.19f}),
                                .mh_objHitParticle = addSparkles(body.addChild("pop"), 14),
                                .mh_objFruit = fruit.add<Fruit>(addFruitLook(fruit, kind, 0.46f)),
                                .mc_CrabsPool = pool,
                                .mc_CrabsReefLanes = lanes});
}

C_CrabsBubble& addBubble(Object& bubble) {
  return bubble.add<C_CrabsBubble>(
      {.mh_objBubbleSprRend = addSprite(bubble, "hazard/bubble", Layer::Bubbles, {.scale = 0.62f}),
       .mh_collider = addTrigger(bubble, "", Circle{0.1f}),
       .mh_objTrace = bubble.addChild("trace").add<Particles>({.picture = picture("fx/bubble"),
                                                               .sorting = {Layer::Bubbles, -1},
                                                               .rate = 16,
                                                               .playsOnEnable = true,
                                                               .area = {0.12f, 0.12f},
                                                               .life = {0.4f, 0.7f},
                                                               .speed = {0.02f, 0.08f},
                                                               .size = {0.4f, 0.9f}}),
       .mh_objHit = addSparkles(bubble.addChild("hit"), 6)});
}

/// It sits so near the point that the ships rock about that it can stand still, and serve all six.
C_CrabsCannon& addCannon(Object& root, C_CrabsBubblesPool& bubbles) {
  Object& cannon = addObject(root, "cannon", {.at = kBerth.at + Vec2{0, 0.105f}, .scale = 0.85f});
  addSprite(cannon, "hazard/bubbleCannon/mount", {Layer::HouseParts, 1});
  // The gunpoint is a child of the tube, so turning the tube swings the muzzle with it, while the
  // mount beneath stays still.
  Object& tube = addSprite(cannon, "hazard/bubbleCannon/tube", {Layer::HouseParts, 2}).object();
  return cannon.add<C_CrabsCannon>({.mh_objTube = tube,
                                    .mh_objGunpoint = tube.addChild("gunpoint", px(0, 116)),
                                    .m_rechargeTime = 0.45f,
                                    .mc_CrabsBubblesPool = bubbles});
}

std::array<C_CrabsCorners*, kShipCount> addCorners(const Fleet& fleet) {
  std::array<C_CrabsCorners*, kShipCount> corners{};
  // Writes one pointer a ship, in fleet order. `fleet.ships` has to hold exactly kShipCount: fewer
  // would leave null pointers at the end, more would write past the array.
  std::ranges::transform(fleet.ships, corners.begin(), [](const ShipData& ship) {
    return &ship.mh_objParent.add<C_CrabsCorners>({.mh_objLeftCorner = ship.mh_objLeftCorner,
                                                   .mh_objRightCorner = ship.mh_objRightCorner,
                                                   .mh_objShipTilt = ship.mh_objShipTiltTransf});
  });
  return corners;
}

}  // namespace

SceneRoot& buildLevelCrabs(Object& root) {
  C_CrabsReefLanes& lanes = addReef(root);
  const Fleet fleet = addFleet(root, kBerth);
  // The lambda names its return type because a deduced one would drop the reference and return a
  // copy of the component.
  auto& ships = addShipsPool<C_CrabsShipsPool>(fleet, [](const ShipData& ship) -> C_CrabsShip& {
    return ship.mh_objParent.add<C_CrabsShip>(ship, Mooring{.sprayScale = 0});
  });
  auto& bar = root.add<C_CrabsProgressBar>(addProgressBar(root));
  auto& bubbles = root.addChild("bubbles").add<C_CrabsBubblesPool>({.m_BubblePref = addBubble, .m_bubblesNumber = 8});

  // The templates need the pool and the pool needs the templates, so each template copies this
  // link while it is still unbound.
  auto pool = Link<C_CrabsPool>::later();
  std::vector<Template<C_CrabsCrab>> crabs;
  // Four rigs by six fruits make 24 templates, grouped by rig: crab_purple with a banana is 2 * 6
  // + 4 = 16, counting from 0.
  for (const char* rigName : kCrabRigs) {
    for (const FruitKind& kind : kFruitKinds) {
      // The local `pool` and `rigName` are captured by value, so a template can outlive this
      // function. `kind` and `lanes` can be references, as they name a table entry and a scene
      // component.
      crabs.emplace_back([rigName, &kind, &lanes, pool](Object& crab) -> C_CrabsCrab& {
        return addCrab(crab, rigName, kind, lanes, pool);
      });
    }
  }
  // Binding has to come before the level component is added, since that reads `*pool` at once.
  pool.bind(root.addChild("crabs").add<C_CrabsPool>({.mc_CrabsReefLanes = lanes,
                                                     .mmc_Corners = addCorners(fleet),
                                                     .mmh_CrabsPrefabs = crabs,
                                                     .m_maxPerLevel = 16,
                                                     .m_maxSpawn = 20,
                                                     .m_maxOnScene = 5,
                                                     .m_period = 4,
                                                     .mc_CrabsProgressBar = bar}));

  return root.add<C_LevelCrabs>(
      {.mc_CrabsPool = *pool,
       .mc_CrabsReefLanes = lanes,
       .mc_CrabsBubblesPool = bubbles,
       .mc_CrabsCannon = addCannon(root, bubbles),
       .mc_CrabsPlayer = fleet.home.add<C_CrabsPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box}),
       .mc_CrabsShipsPool = ships,
       .mc_CrabsProgressBar = bar});
}

}  // namespace stage
