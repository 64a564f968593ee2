/*
 * Builds the daytime ending, in which the gift is dragged from the ship to an animal on the jetty.
 * The shared landing supplies ship, box and box point, and this code adds the cottage, the animals
 * and the wiring. Holder and hint need each other, so the holder is made with an open link, which
 * is bound once the hint exists.
 */
#include "story/ending/talk_end.h"

#include "stage/props/controls.h"
#include "stage/scenes.h"
#include "stage/story/landing.h"

namespace stage {

SceneRoot& buildTalkEnd(Object& root) {
  // White light leaves the colours of the pictures unchanged.
  addHeadland(root, Mood::day, {-0.15f, 0.7f}, kWhite);
  addSprite(root, "ending/cottage", kBuildings, {.at = kCottage});
  const Landing landing = addLanding<C_TalkEndShipsPool>(root, "Player");

  // All animals share this parent and so stand on one spot, at the same scale and facing the same
  // way.
  Object& jetty = addObject(root, "animals", {.at = kOnTheJetty, .scale = 1.1f, .mirrored = true});
  std::array<Skeleton*, kPassangerCount> animals{};
  for (size_t kind = 0; kind < kPassangerCount; ++kind) {
    // The index equals the passenger's type, so the array can be looked up by type. The order must
    // not change.
    animals[kind] = &addRig(jetty, rigOf(static_cast<PassangerType>(kind)), Layer::Middle);
  }
  auto& animal = jetty.add<C_TalkEndAnimal>({.mh_objAnimal = animals}, landing.gift(), hopCurve());
  auto& help = root.add<C_TalkEndHelp>(landing.hint(animal, 2), addHand(root));
  // Has to come before anything follows the link that `landing.gift()` passed on to the animal
  // above.
  landing.help.bind(help);

  C_TalkEndBear& cub = landing.fleet.cub;
  auto& player = root.add<C_TalkEndPlayer>({.mc_TalkEndAnimal = animal, .mc_TalkEndShipsPool = landing.ships},
                                           PlayerData{cub, landing.fleet.box});
  return root.add<C_TalkEnd>({.mc_TalkEndShipsPool = landing.ships,
                              .mc_TalkEndPlayer = player,
                              .mc_TalkEndAnimal = animal,
                              .mc_TalkEndHelp = help});
}

}  // namespace stage
