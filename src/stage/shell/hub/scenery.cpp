/*
 * Builds the islands and animals that pass during the voyage. Two tables pair pictures and rigs
 * with the kind of reaction that a tap sets off, and each row becomes a template that fills a
 * whole leg: one thing at its start and another `kHalfLeg` further on. `addIsland` gives an
 * islander who only idles, for anyone to use, and the templates add the tap themselves.
 */
#include "shell/voyage/environment_tap.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

using enum C_Enums::Environment;

constexpr Sorting kIslandDepth{Layer::Sea, 5};
constexpr Sorting kIslanderDepth{Layer::Sea, 6};
/// Where a template's second thing lies: so far on that neither is beside a stop's marker.
constexpr float kHalfLeg = 2.9f;

// The rig and the kind travel together, so that the tap component is told the kind that belongs to
// the skeleton it plays.
struct Creature {
  const char* rig;
  C_Enums::Environment kind;
};

constexpr Creature kPalms{"hubPalms", PalmsWind}, kCrab{"hubCrab", Crab}, kParrot{"hubParrot", Parrot},
    kStatues{"hubStatues", Statues}, kVolcano{"hubVolcano", Volcano}, kSeaStar{"hubSeaStar", SeaStar},
    kGalleon{"hubShipShoot", ShipShoot}, kBottle{"hubBottle", Bottle}, kDolphin{"hubDolphin", Dolphin},
    kGull{"hubGull", Gull}, kPelican{"hubPelican", Pelican}, kTurtle{"hubTurtle", Turtle}, kWhale{"hubWhale", Whale};

// `spot` is measured on the island's picture, because the islander is a child of the land and
// shrinks with it.
struct Island {
  Creature islander;
  Vec2 spot;
  const char* skerry;  // the smaller land that follows it
  Creature neighbour;  // who lives on that
};

/// By the number of the picture.
constexpr auto kIslands = std::to_array<Island>({{kPalms, px(0, -58), "hub/rock", kCrab},
                                                 {kCrab, px(14, -26), "hub/islet", kParrot},
                                                 {kParrot, px(70, -46), "hub/rock", kSeaStar},
                                                 {kStatues, px(56, -100), "hub/islet", kPalms},
                                                 {kVolcano, px(0, -72), "hub/islet", kSeaStar},
                                                 {kSeaStar, px(112, -30), "hub/islet", kPalms},
                                                 {kGalleon, px(0, -24), "hub/rock", kParrot}});

/// One that swims in front of the ship, then one that swims behind it.
constexpr auto kSwimmers = std::to_array<std::pair<Creature, Creature>>({{kTurtle, kWhale},
                                                                         {kBottle, kDolphin},
                                                                         {kPelican, kGull},
                                                                         {kDolphin, kWhale},
                                                                         {kTurtle, kPelican},
                                                                         {kBottle, kWhale},
                                                                         {kDolphin, kGull},
                                                                         {kPelican, kTurtle}});

void makeTappable(Skeleton& creature, C_Enums::Environment kind) {
  constexpr float kForgiveness = 0.06f;
  // The touch area is the rig's bounds with a margin, in the rig's own units. It scales with the
  // creature: at a scale of 0.85 the margin is about 0.05.
  const Rect touch = creature.rig().bounds.grown(kForgiveness);
  // With no mixing time a new animation starts at once and is not blended with the last.
  if (kind == Dolphin) creature.mixTime = 0;  // its parts would be seen flying to their places
  creature.object().add<C_EnvironmentTap>(
      {.mh_skelAnimation = creature,
       .mh_collider = addCollider(creature.object(), "environment", Box{touch.size(), touch.centre()}),
       .me_environment = kind});
}

void addCreature(Object& parent, Creature creature, Sorting sorting, Place place) {
  makeTappable(addRig(parent, creature.rig, sorting, place), creature.kind);
}

}  // namespace

// `number` picks both the picture and the row of `kIslands`, so it must be below the table's size,
// and the two must stay in the same order. The skeleton is returned so that a caller can make it
// tappable.
Skeleton& addIsland(Object& parent, size_t number, Place place) {
  Object& land = addSprite(parent, "hub/island" + std::to_string(number), kIslandDepth, place).object();
  return addRig(land, kIslands.at(number).islander.rig, kIslanderDepth, {.at = kIslands[number].spot});
}

std::vector<Template<Object>> islandTemplates() {
  std::vector<Template<Object>> templates;
  for (size_t number = 0; number < kIslands.size(); ++number) {
    // The number is captured by value, since the template is run after the loop has moved on.
    templates.emplace_back([number](Object& leg) -> Object& {
      const Island& island = kIslands[number];
      makeTappable(addIsland(leg, number, {.at = {0, -0.04f}, .scale = 0.95f}), island.islander.kind);
      // The second land has its own, smaller scale. Leg 0, for example, has palms on the island at
      // 0 and a crab on a rock at 2.9.
      Object& skerry = addSprite(leg, island.skerry, kIslandDepth, {.at = {kHalfLeg, 0}, .scale = 0.8f}).object();
      addCreature(skerry, island.neighbour, kIslanderDepth, {.at = px(0, -45)});
      return leg;
    });
  }
  return templates;
}

std::vector<Template<Object>> animalTemplates() {
  std::vector<Template<Object>> templates;
  for (const auto& pair : kSwimmers) {
    templates.emplace_back([pair](Object& leg) -> Object& {
      // The pair's first swimmer is in the water layer and low on the screen, the second in the
      // sea layer and higher up, so swapping them in the table changes which one passes close by.
      addCreature(leg, pair.first, {Layer::Water, 15}, {.at = {0, -0.92f}, .scale = 0.85f});
      addCreature(leg, pair.second, {Layer::Sea, 15}, {.at = {kHalfLeg, -0.27f}, .scale = 0.9f});
      // The shoal, at 2.5, comes a little before the second swimmer, and the buoy, at 4.3, well
      // after it, which spreads the sights along the leg.
      addShoal(leg, {kHalfLeg - 0.4f, -0.71f});
      addSprite(addBob(leg, 0.008f, 1.1f), "hub/passing/buoy", {Layer::Sea, 25}, {.at = {4.3f, -0.5f}, .angle = -4});
      return leg;
    });
  }
  return templates;
}

}  // namespace stage
