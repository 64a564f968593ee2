/*
 * Builds the sea rescue scene under one root and returns its level component. The parts refer to
 * each other in a circle: the buoy needs the animals' pool, the pool needs the animal templates,
 * and the templates need the buoy. So `pool` and `help` start as unbound links, are handed around,
 * and are bound once their objects exist. Boat, cub and deck come first, then the buoy, the
 * templates, the pool and the help, and last the level, which ties them together.
 */
#include "games/helping/drown/level_drown.h"

#include "shell/audio/audio.h"
#include "shell/audio/sounds.h"
#include "stage/helping/puffin_bay.h"
#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr Vec2 kBoat{0, -0.9f};  // the middle of its waterline
constexpr float kDeck = 0.13f;   // above that
constexpr float kSeat = 0.09f;   // the rescued sit lower, behind the tube
constexpr Place kCub{.at = {-0.02f, kDeck}, .scale = 1.05f};
constexpr float kAnimalScale = 1.25f;

struct Cry {
  PassangerType animal;
  Voice clip;
};

/// The hub never picks two animals that share a call.
constexpr std::array<Cry, kPassangerCount> kCries{{
    {PassangerType::Cat, Voice::Help_CatSheep},
    {PassangerType::Dog, Voice::Help_DogElephant},
    {PassangerType::Elephant, Voice::Help_DogElephant},
    {PassangerType::Mouse, Voice::Help_RabbitMouse},
    {PassangerType::Rabbit, Voice::Help_RabbitMouse},
    {PassangerType::Sheep, Voice::Help_CatSheep},
}};
// The animal templates index this table by the enum's number, so a row out of order would give an
// animal another one's cry. This stops the build instead.
static_assert(isInEnumOrder(kCries, &Cry::animal));

// Only the hull sprite is scaled, not the boat object, so offsets on the boat add straight to
// `kBoat`: a seat at 0.09 sits at -0.9 + 0.09 = -0.81 in the root's units.
Object& addLifeboat(Object& root) {
  Object& boat = root.addChild("lifeboat", kBoat);
  addRig(boat, "wheelhouse", Layer::ShipBack, {.at = {-0.8f, kDeck}});
  addSprite(boat, "drown/lifeboat", Layer::ShipFront, {.at = {-0.03f, 0}, .scale = 1.16f});
  return boat;
}

C_DrownLifeBuoy& addLifeBuoy(Object& root, Bear& cub, const Link<C_DrownAnimalsPool>& pool) {
  // The paws hang from the root, not from the boat, so the cub's place is added up by hand: y is
  // -0.9 + 0.13 = -0.77, plus the grip scaled like the cub. Move the boat or cub through their
  // constants, or the rope leaves the paws.
  Object& paws = root.addChild("lifeBuoy", kBoat + kCub.at + kCubGrip * kCub.scale);
  addCollider(paws, "ship", Circle{0.12f});  // around the rope's origin, so it meets an animal from any side
  Object& rope = addSprite(paws, "drown/rope", Layer::Passanger).object();
  Sprite& ring = addBlankSprite(paws, "ring", {Layer::Passanger, 1});

  // Trigger and buoy point at each other: the trigger takes the link while it is still unbound,
  // and `bind` below completes it.
  auto buoy = Link<C_DrownLifeBuoy>::later();
  auto& trigger = ring.object().add<C_DrownBuoyTrigger>(
      {.mc_DrownLifeBuoy = buoy, .mh_collider = addTrigger(ring.object(), "", Circle{0.08f})});
  return buoy.bind(paws.add<C_DrownLifeBuoy>(
      {.mh_objRopeTransf = rope,
       .mh_objCirclePointTransf = rope.addChild("ropeEnd", {0, -0.5f}),
       .mh_objCircleSprRend = ring,
       .mh_skelAnimationBear = cub.f_GetSkelAnimation(),
       .mm_circleSprites = std::to_array({&picture("drown/ring/rest"), &picture("drown/ring/turned")}),
       .m_smoothTime = 0.25f,
       .mc_DrownBuoyTrigger = trigger,
       .mc_DrownAnimalsPool = pool}));
}

}  // namespace

SceneRoot& buildLevelDrown(Object& root) {
  addPuffinBay(root, kBoat.y);
  Object& boat = addLifeboat(root);
  Bear& cub = addCub(boat, Layer::Bear, kCub);
  auto& deck =
      boat.add<C_DrownShipPoints>({.mmh_pointsShip = rowsOf<Object*, kDrownAnimalCount>(
                                       {&boat.addChild("seat", {0.42f, kSeat}), &boat.addChild("seat", {-0.46f, kSeat}),
                                        &boat.addChild("seat", {0.83f, kSeat})})});
  auto& water = root.add<C_DrownWaterPoints>(
      {.mmh_pointsWater = rowsOf<Object*, kDrownAnimalCount>({&root.addChild("water", {-0.92f, -0.1f}),
                                                              &root.addChild("water", {0.14f, 0.12f}),
                                                              &root.addChild("water", {0.93f, -0.16f})})});

  auto pool = Link<C_DrownAnimalsPool>::later();
  auto help = Link<C_DrownHelp>::later();
  auto& buoy = addLifeBuoy(root, cub, pool);

  std::array<Template<C_DrownAnimal>, kPassangerCount> animals;
  for (size_t kind = 0; kind < kPassangerCount; ++kind) {
    // The template runs after this loop step, so `kind` and the two links are captured by value.
    // `deck` and `buoy` are references to components in the scene, not to locals.
    animals[kind] = [kind, pool, help, &deck, &buoy](Object& animal) -> C_DrownAnimal& {
      animal.setLocalScale(flatScale(kAnimalScale));
      return animal.add<C_DrownAnimal>(
          {.mh_skelAnimation = animal.add<Skeleton>(rig(rigOf(static_cast<PassangerType>(kind))), Layer::Middle),
           .mh_collider = addTrigger(animal, "", Circle{0.2f, {0, 0.13f}}),
           .m_audioSourceNumb = voiceOf(static_cast<PassangerType>(kind)),
           .m_audioClipNumb = kCries[kind].clip,
           .mh_objAnimalPoint = buoy.sceneData().mh_objCirclePointTransf,
           .m_drawInRate = 6,
           .mc_DrownShipPoints = deck,
           .mc_DrownLifeBuoy = buoy,
           .mc_DrownAnimalsPool = pool,
           .mc_DrownHelp = help});
    };
  }
  pool.bind(root.addChild("animals").add<C_DrownAnimalsPool>(
      {.mm_objAnimalsPrefabs = animals, .mc_DrownWaterPoints = water, .m_animalsNumber = kDrownAnimalCount}));
  // From here on `*pool` is dereferenced, which is possible only because it was bound just above;
  // the level below needs `*help` bound in the same way.
  help.bind(root.add<C_DrownHelp>({.mc_DrownAnimalsPool = *pool, .m_timer = 5}, addHand(root)));

  return root.add<C_LevelDrown>(
      {.mc_DrownAnimalsPool = *pool,
       .mc_DrownLifeBuoy = buoy,
       .mc_DrownPlayer = root.add<C_DrownPlayer>({.mc_DrownAnimalsPool = *pool, .mc_DrownHelp = *help}, cub),
       .mc_DrownShipPoints = deck,
       .mc_DrownHelp = *help});
}

}  // namespace stage
