/*
 * Builds the scene where a bathyscaphe's claw carries six parts to a house. Each part exists
 * twice: as a loose material, and as a finished piece that starts switched off under its
 * blueprint. The materials come first because the house takes their pool, and the bathyscaphe
 * takes both. Bathyscaphe and help refer to each other, so the help is passed as a link and bound
 * after the vessel is made. The level then receives them all, with the points read back from the
 * materials' pool.
 */
#include "games/helping/seahorse/level_seahorse.h"

#include "stage/props/bathyscaphe.h"
#include "stage/props/claw.h"
#include "stage/props/controls.h"
#include "stage/props/deep.h"
#include "stage/props/seahorse_house.h"
#include "stage/scenes.h"

// The claw only drops straight down, so the heights here hang together. Its grasp rests at y 0.08 and comes down to
//   -0.23 when loaded: into the house's collider, which it must not reach from above;
//   -0.54 when empty: the tops of the materials on the two ledges, and of the tall flag in front of one;
//   -0.81 for the fifth part: the small window, in front of the other.

namespace stage {
namespace {

constexpr float kKeel = 0.24f;
// Shared by the vessel's stops, the ledges and the spots, so a change moves all three together.
constexpr float kSideStop = 0.84f;
constexpr float kRopeLength = 0.775f;  // at scale 1
constexpr Vec2 kDoorstep{0, -0.6f};
// Measured from the doorstep at y -0.6, so it spans -0.6 to -0.2. A loaded claw, which comes down
// to -0.23, gets 0.03 into it.
constexpr Box kHouseArea{.size = {0.9f, 0.4f}, .centre = {0, 0.2f}};
constexpr float kLedge = -0.78f;
constexpr float kForeground = -0.94f;

/// Three under each side stop, which leaves the middle to the house.
constexpr auto kSpots = rowsOf<Vec2, kHousePartCount>({
    {-kSideStop - 0.24f, kLedge},
    {-kSideStop + 0.24f, kLedge},
    {kSideStop - 0.24f, kLedge},
    {kSideStop + 0.24f, kLedge},
    {-kSideStop - 0.05f, kForeground},
    {kSideStop - 0.05f, kForeground},
});

struct MaterialLook {
  float scale;  // of the finished part
  float grip;   // units from its foot up to where the claw holds it
};

// With the spots' heights these grips decide what the claw can reach. The fifth part is held at
// -0.94 + 0.17 = -0.77, within its reach of -0.81, so a change here or in `kSpots` must be checked
// against the heights noted at the top.
constexpr auto kMaterials = rowsOf<MaterialLook, kHousePartCount>(
    {{0.8f, 0.27f}, {0.7f, 0.33f}, {1, 0.27f}, {0.74f, 0.23f}, {1, 0.17f}, {0.85f, 0.39f}});

void addScenery(Object& root) {
  addDeep(root, {.sand = -0.42f, .clearing = 1.3f});
  // A sway of 0.4 to each side, 25 seconds one way: the whales cross 0.8 units so slowly that they
  // seem far off.
  addRig(addSway(root, 0.4f, 25), "farWhales", {Layer::Sea, 101}, {.at = {-0.45f, 0.5f}, .scale = 0.55f});
  for (const float side : {-1.0f, 1.0f}) {
    addSprite(root, "seahorse/rocks/ledge", Layer::Middle, {.at = {side * kSideStop, kLedge}, .mirrored = side > 0});
  }
  // The two foreground spots get small ledges of their own, placed from `kSpots` so that rock and
  // part can't drift apart.
  for (const Vec2 spot : {kSpots[4], kSpots[5]}) {
    addSprite(root, "seahorse/rocks/ledge", Layer::Middle, {.at = spot, .scale = 0.36f});
  }
  for (const float side : {-1.0f, 1.0f}) {
    addSprite(root, "deep/coral2", Layer::Middle, {.at = {side * 2.1f, -0.95f}, .scale = 1.1f});
    addRig(root, "weed", Layer::Middle, {.at = {side * 1.68f, -1.02f}, .scale = 0.8f, .mirrored = side > 0});
  }
  addRig(root, "gardenEels", Layer::Middle, {.at = {0.3f, -0.97f}, .scale = 0.6f});
  addSprite(root, "deep/shell", Layer::Middle, {.at = {-0.28f, -0.95f}, .scale = 0.6f});
  addRig(root, "seahorse", Layer::Background, {.at = {1.16f, -0.24f}, .scale = 0.68f, .mirrored = true});
  addRig(addSway(root, 0.1f, 4), "fishAngel", Layer::Background, {.at = {-1.6f, 0.25f}, .scale = 0.55f});
  addRig(addBob(root, 0.05f, 3), "fishClown", Layer::Background,
         {.at = {1.6f, 0.62f}, .scale = 0.55f, .mirrored = true});
}

// Serves both the loose materials and the finished pieces. `grip` is in the sprite's own units, so
// a caller with a scaled sprite must divide by the scale first.
C_SeahorseHousePart& addPart(Sprite& sprite, size_t part, float grip) {
  return sprite.object().add<C_SeahorseHousePart>({.m_part = part,
                                                   .mh_point = sprite.object().addChild("grip", {0, grip}),
                                                   .mh_objThisSprRend = sprite,
                                                   .mm_HousePartSpr = designsOf(part)});
}

C_SeahorseMaterialsPool& addMaterials(Object& root) {
  constexpr float kWidth = 0.34f;  // of a collider, so that it reaches the middle of its pair
  Object& pool = root.addChild("materials");
  PerHousePart<Object*> spots{};
  PerHousePart<C_SeahorseHousePart*> materials{};
  for (size_t part = 0; part < kHousePartCount; ++part) {
    // The table holds sizes in world units, but the collider and the grip sit on a scaled sprite,
    // so both are divided by the scale. For part 1, 0.33 / 0.7 is about 0.47 locally and 0.33
    // again once scaled. The centre is half the height up, which puts the collider's bottom at the
    // part's foot.
    const auto [scale, grip] = kMaterials[part];
    Sprite& sprite = addBlankSprite(pool, "material_" + std::to_string(part), Layer::HouseParts, {.scale = scale});
    addCollider(sprite.object(), "housePart", Box{.size = Vec2{kWidth, grip} / scale, .centre = {0, grip / scale / 2}});
    materials[part] = &addPart(sprite, part, grip / scale);
    // The materials themselves start at the pool's origin; the spots are separate objects, handed
    // to `C_SeahorsePoints`.
    spots[part] = &pool.addChild("spot", kSpots[part]);
  }
  return pool.add<C_SeahorseMaterialsPool>(
      {.mmh_objMaterials = materials, .mc_SeahorsePoints = pool.add<C_SeahorsePoints>({.mmh_objPointsHouse = spots})});
}

/// They fly when `part` is switched on.
void addSparks(Object& part) {
  part.addChild("sparks", {0, 0.15f})
      .add<Particles>({.picture = picture("fx/sparkle"),
                       .sorting = Layer::Bubbles,
                       .colors = {kWhite, rgb(0xffe45c)},
                       .burst = 18,
                       .playsOnEnable = true,
                       .area = {0.25f, 0.25f},
                       .life = {0.6f, 1},
                       .speed = {0.3f, 0.8f},
                       .size = {0.7f, 1.4f},
                       .drag = 0.9f});
}

C_SeahorseHouse& addHouse(Object& root, C_SeahorseMaterialsPool& materials) {
  // Puts the blueprint above the finished pieces in the same layer.
  constexpr Sorting kOverTheParts{Layer::House, 10};
  Object& plot = addHousePlot(root, {.at = kDoorstep});
  addCollider(plot, "house", kHouseArea);
  PerHousePart<Sprite*> blueprints{};
  PerHousePart<C_SeahorseHousePart*> finished{};
  for (size_t part = 0; part < kHousePartCount; ++part) {
    const HousePiece& piece = kHousePlan[part];
    blueprints[part] =
        &addSprite(plot, std::string("seahorse/blueprint/") + piece.name, kOverTheParts, {.at = piece.foot});
    finished[part] = &addPart(addHousePiece(plot, part), part, 0);
    // Switched off before the sparks are added: they play on enable, so they wait until the piece
    // is shown.
    finished[part]->object().setActive(false);
    addSparks(finished[part]->object());
  }
  return plot.add<C_SeahorseHouse>(
      {.mmh_objBlueprint = blueprints, .mmh_objConstruction = finished, .mc_SeahorseMaterialsPool = materials});
}

// The line hangs from the root rather than from the vessel, so the stops stay put while the vessel
// travels. The middle one, at x 0, is right above the house.
C_SeahorseBathyscapheLine& addLine(Object& root) {
  Object& line = root.addChild("line", {0, kKeel});
  return line.add<C_SeahorseBathyscapheLine>({.mh_objLeftPoint = line.addChild("stop", {-kSideStop, 0}),
                                              .mh_objCenterPoint = line.addChild("stop"),
                                              .mh_objRightPoint = line.addChild("stop", {kSideStop, 0})});
}

}  // namespace

SceneRoot& buildLevelSeahorse(Object& root) {
  addScenery(root);
  auto& materials = addMaterials(root);
  auto& house = addHouse(root, materials);
  auto help = Link<C_SeahorseHelp>::later();

  Object& vessel = root.addChild("bathyscaphe");
  const Bathyscaphe crew = furnishBathyscaphe(vessel);
  // The rope's end is a child of the rope, 0.775 down in its own units, so stretching the rope
  // carries the end along: at scale 2 it is 1.55 down.
  Object& rope = addSprite(vessel, "seahorse/cable", kUnderBathyscaphe).object();
  Jaws& claw = addClaw(vessel, kUnderBathyscaphe);
  auto& bathyscaphe =
      vessel.add<C_SeahorseBathyscaphe>({.mh_objRopeTransf = rope,
                                         .mh_objHookPointTransf = rope.addChild("ropeEnd", {0, -kRopeLength}),
                                         .mh_objHook = claw,
                                         .mh_objCatchPointTransf = claw.object().addChild("catchPoint", kClawGrasp),
                                         .m_maxSpeed = 1.2f,
                                         .m_smoothTime = 0.09f,
                                         .m_drawInRate = 6,
                                         .mh_skelAnimationBear = crew.cub,
                                         .mc_SeahorseMaterialsPool = materials,
                                         .mc_SeahorseHouse = house,
                                         .mc_SeahorseHelp = help,
                                         .mc_SeahorseBathyscapheLine = addLine(root)});

  // `bind` returns the new component, which also completes the link the bathyscaphe already holds.
  // The curve rises from 0 to 1 and falls back to 0, so repeats of it join without a jump.
  auto& hint = help.bind(root.add<C_SeahorseHelp>({.m_animScale = Curve::eased({{0, 0}, {0.5f, 1}, {1, 0}}),
                                                   .m_time = 4,
                                                   .mc_SeahorseMaterialsPool = materials,
                                                   .mc_SeahorseHouse = house,
                                                   .mc_SeahorseBathyscaphe = bathyscaphe},
                                                  addHand(root)));

  return root.add<C_LevelSeahorse>({.mc_SeahorsePoints = materials.sceneData().mc_SeahorsePoints,
                                    .mc_SeahorseMaterialsPool = materials,
                                    .mc_SeahorseBathyscaphe = bathyscaphe,
                                    .mc_SeahorseHouse = house,
                                    .mc_SeahorseHelp = hint,
                                    .mc_SeahorseEngine = crew.propeller});
}

}  // namespace stage
