#include "games/hazard/pirates/level_pirates.h"

#include "stage/hazard/fruit.h"
#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/scenes.h"

namespace stage {
namespace {

// The berth, the patrol and the throw belong together: the shortest and longest throws just reach bow and stern.
constexpr Berth kBerth{.at = {-0.34f, -0.74f}};
constexpr Range kPatrol{0.7f, 1.03f};  // the turn is right of x = 1
constexpr Vec2 kThrow{-0.8f, -0.79f};  // from the muzzle to the deck, at a length factor of 1

constexpr float kHorizon = 0.26f;
constexpr float kPiratesWaterline = -0.01f;  // just under the crests of the second wave
constexpr int kPiratesOrder = 5;

/// A cove with a treasure island. At 21:9 the fleeing pirates stop short of the edge, so a headland hides them.
void addCove(Object& root) {
  addSea(root, {.horizon = kHorizon, .waterline = kBerth.at.y, .sun = std::nullopt});
  addSprite(root, "cove/island", {Layer::Sea, 2}, {.at = {-1.24f, 0.12f}});
  addRig(root, "hubPalms", {Layer::Sea, 3}, {.at = {-1.81f, 0.2f}, .scale = 0.65f});
  addSprite(root, "hub/islet", {Layer::Sea, 1}, {.at = {0.15f, 0.22f}, .scale = 0.4f});
  addRig(root, "hubPalms", {Layer::Sea, 2}, {.at = {0.15f, 0.24f}, .scale = 0.36f, .mirrored = true});
  addSprite(root, "cove/headland", {Layer::Sea, 15}, {.at = {2.08f, -0.16f}, .scale = 1.12f});

  addSprite(addBob(root, 0.012f, 1.3f), "cove/barrel", {Layer::Sea, 25}, {.at = {1.55f, -0.5f}, .angle = -10});
  addRig(root, "hubWhale", {Layer::Sea, 35}, {.at = {0.95f, -0.62f}, .scale = 0.75f});
  addRig(root, "hubBottle", {Layer::Sea, 35}, {.at = {-1.55f, -0.62f}, .scale = 0.8f});
  addRig(root, "hubPelican", {Layer::Sea, 35}, {.at = {2.08f, -0.64f}, .scale = 0.8f});
}

struct Pirates {
  C_PiratesPirateShip& ship;
  Skeleton& cannon;
};

Pirates addPirates(Object& root) {
  Object& pirates = root.addChild("pirates", {0, kPiratesWaterline});
  Object& heading =
      addBob(pirates, 0.007f, 1.1f).addChild("heading", {-0.2f, 0});  // which keeps the captain on a 4:3 screen
  Skeleton& boat = addRig(heading, "pirateShip", {Layer::Sea, kPiratesOrder}, {.scale = 0.86f});
  boat.splitAt("hull", {Layer::Sea, kPiratesOrder + 2});
  Skeleton& cannon =
      addRig(boat.object(), "pirateCannon", {Layer::Sea, kPiratesOrder + 1}, {.at = boat.bonePosition("cannon")});
  return {.ship = pirates.add<C_PiratesPirateShip>(
              {.mh_objPirateShip = heading,
               .mh_objCannonTransf = cannon.object().addChild("muzzle", cannon.bonePosition("muzzle")),
               .m_speedMin = 0.05f,
               .m_speedMax = 0.11f,
               .mh_objLeftBorder = root.addChild("leftBorder", {kPatrol.min, 0}),
               .mh_objRightBorder = root.addChild("rightBorder", {kPatrol.max, 0}),
               .m_fleeingScale = {-1, 1, 1},  // the bow to the right
               .m_turnRate = 1.25f}),
          .cannon = cannon};
}

/// The first two fruits may land side by side, so one hand points from below and the other from above.
std::array<PiratesHand*, kPiratesHandCount> addHands(Object& root) {
  const HintHandData below = addHand(root);
  const HintHandData above = addHand(root);
  above.mh_objHandSprRend.object().setLocalRotation(turnZ(100));
  return rowsOf<PiratesHand*, kPiratesHandCount>({&root.add<PiratesHand>(below), &root.add<PiratesHand>(above)});
}

}  // namespace

SceneRoot& buildLevelPirates(Object& root) {
  addCove(root);
  const Pirates pirates = addPirates(root);
  const Fleet fleet = addFleet(root, kBerth);
  auto& ships = addShipsPool<C_PiratesShipsPool>(fleet);

  auto pool = Link<C_PiratesFruitsPool>::later();
  auto& bar = root.add<C_PiratesProgressPirates>({.mc_PiratesFruitsPool = pool, .mc_PiratesPirateShip = pirates.ship},
                                                 addProgressBar(root));
  auto& help = root.add<C_PiratesHelp>({.mmh_objHand = addHands(root), .mc_PiratesFruitsPool = pool});

  std::vector<Template<C_PiratesFruit>> fruits;
  for (const FruitKind& kind : kFruitKinds) {
    // Each kind has an arc of its own, so that the two of a volley seldom hide each other.
    const float rise = 0.2f + 0.05f * static_cast<float>(fruits.size());
    fruits.emplace_back([&kind, rise, pirates, pool, &help, &ships](Object& fruit) -> C_PiratesFruit& {
      return fruit.add<C_PiratesFruit>(
          {.m_AnimX = Curve{{0, 0}, {0.4f, 0.52f * kThrow.x}, {1, kThrow.x}},
           .m_AnimY = Curve{{0, 0}, {0.18f, 0.75f * rise}, {0.38f, rise}, {0.7f, 0.25f * rise}, {1, kThrow.y}},
           .m_turnsNumber = 2,
           .mh_collider = addCollider(fruit, "fruit", Circle{0.24f}),
           .mc_PiratesPirateShip = pirates.ship,
           .mc_PiratesFruitsPool = pool,
           .mc_PiratesHelp = help,
           .mc_PiratesShipsPool = ships},
          addFruitLook(fruit, kind, 1.1f));
    });
  }
  // The pause is longer than a flight, so the first two fruits are under their hands before any more can come.
  pool.bind(root.addChild("fruits").add<C_PiratesFruitsPool>({.mm_objFruitsPrefs = fruits,
                                                              .m_fruitsSpawnNumber = fruits.size(),
                                                              .m_fruitSets = 1,
                                                              .m_fruitsMax = 15,
                                                              .m_fruitTimer = 3,
                                                              .mh_skelAnimationCannon = pirates.cannon,
                                                              .mc_PiratesProgressPirates = bar,
                                                              .mc_PiratesHelp = help,
                                                              .mc_PiratesBear = fleet.cub}));

  return root.add<C_LevelPirates>(
      {.mc_PiratesFruitsPool = *pool,
       .mc_PiratesPirateShip = pirates.ship,
       .mc_PiratesProgressPirates = bar,
       .mc_PiratesHelp = help,
       .mc_PiratesShipsPool = ships,
       .mc_PiratesPlayer = fleet.home.add<C_PiratesPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box})});
}

}  // namespace stage
