#include "games/hazard/octopus/level_octopus.h"

#include "games/hazard/octopus/lanes.h"
#include "stage/props/controls.h"
#include "stage/props/deep.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr float kSpeed = 0.31f;  // units a second: a pair of fish every five seconds
// Any slower, and the first tip's fish are still beside the rider at the second tip. Any faster, and on the widest
// screen the second tip's fish leave him no time to cross two lanes.
constexpr float kFishSpeed = 0.4f * kSpeed;
constexpr float kSand = -0.84f;

// Between the far reef and the sand, and just in front of the sand.
constexpr Sorting kBehindTheSand{Layer::Sea, 103};
constexpr Sorting kOnTheSand{Layer::Background, 0};

/// The water, with a pale current along each lane.
void addWater(Object& root) {
  addDeep(root, {.sand = kSand, .current = kSpeed, .growth = 0.6f});  // short plants leave the bottom lane clear
  for (const int lane : {-1, 0, 1}) {
    addStrip(root, "octopus/current", {Layer::Background, 5}, {.y = heightOfLane(lane), .speed = kSpeed});
  }
  constexpr float kLongerThanTheRide = 40;  // units
  Object& distance = addScroller(root, "distance", kLongerThanTheRide, kSpeed / 2);
  for (const Place place : {Place{.at = {3.4f, 0.3f}}, Place{.at = {9.2f, 0.4f}, .scale = 0.7f}}) {
    addRig(distance, "farWhales", {Layer::Sea, 101}, place);
  }
}

/// What there is to see on the way, low enough or pale enough not to be taken for something to dodge.
void addSights(Object& course) {
  constexpr float kGround = kSand - 0.06f;
  for (const float x : {5.2f, 17.2f}) addSprite(course, "octopus/arch", kBehindTheSand, {.at = {x, kGround}});
  addSprite(course, "octopus/wreck", kBehindTheSand, {.at = {10.4f, kGround}});
  for (const float x : {13.5f, 13.9f, 14.4f, 14.75f, 20.3f, 20.7f}) {
    addRig(course, "weed", kBehindTheSand, {.at = {x, kGround}, .scale = 1.6f + std::sin(5 * x) / 3}).color =
        rgb(0x78d8ff);
  }
  for (const float x : {0.1f, 8.4f, 15.4f, 22.4f})
    addSprite(course, "octopus/homeSign", kOnTheSand, {.at = {x, -0.98f}, .scale = 0.9f});
  for (const float x : {2.75f, 14.1f, 19.6f}) addRig(course, "gardenEels", kOnTheSand, {.at = {x, -0.95f}});
  addSprite(course, "octopus/treasure", kOnTheSand, {.at = {11.2f, -0.97f}});
}

Template<C_OctopusFish> fishOf(const char* rigName) {
  return [rigName](Object& fish) -> C_OctopusFish& {
    const Rig& kind = rig(rigName);
    return fish.add<C_OctopusFish>(
        {.m_animX = {{0, 0}, {0.3f, 0.35f}, {1, 2.4f}},
         .m_animY = Curve::eased({{0, 0}, {0.6f, 0.3f}}),
         .m_animRot = Curve::eased({{0, 0}, {0.25f, 30}, {0.7f, 0}}),
         .mh_skelAnimationFish = fish.add<Skeleton>(kind, Layer::Middle, kind.findAnimation("swim") ? "swim" : "idle"),
         .mh_collider = addCollider(fish, "predator", Circle{0.12f, {0.03f, 0}}),
         .m_speed = kFishSpeed});
  };
}

Skeleton& furnishHome(Object& home) {
  return home.add<Skeleton>(rig("octopusHome"), Sorting{Layer::Background, 6}, "idle");
}

Particles& addBubbles(Object& rider, Vec2 at, int count, Range heading) {
  return rider.addChild("bubbles", at)
      .add<Particles>({.picture = picture("fx/bubble"),
                       .sorting = Layer::Bubbles,
                       .burst = count,
                       .area = {0.1f, 0.16f},
                       .life = {0.7f, 1.3f},
                       .speed = {0.25f, 0.7f},
                       .heading = heading,
                       .size = {0.5f, 1.1f},
                       .gravity = -0.4f,
                       .drag = 1.5f});
}

C_OctopusBear& addRider(Object& root, C_OctopusRocksPool& course, C_OctopusHelp& help) {
  Object& rider = root.addChild("rider");
  addTrigger(rider, "", Circle{0.13f, {0.03f, 0.1f}});  // well inside the picture: a graze is no bump
  return rider.add<C_OctopusBear>(
      {.mh_objBubblesHit = addBubbles(rider, {0.18f, 0.1f}, 16, {0, 360}),
       .mh_objBubblesUpDown = addBubbles(rider, {-0.15f, -0.05f}, 9, {150, 220}),
       .mh_SkelAnimationBear = addRig(rider, "cub", {Layer::Bear, 1}, {.at = {-0.15f, 0.04f}, .scale = 0.54f}, "swim"),
       .mh_SkelAnimationOctopus = addRig(rider, "octopus", Layer::Bear, {.at = {0.03f, 0}, .scale = 0.64f}, "swim"),
       .mc_OctopusRocksPool = course,
       .mc_OctopusHelp = help});
}

}  // namespace

SceneRoot& buildLevelOctopus(Object& root) {
  addWater(root);
  Object& lanes = root.addChild("lanes");
  addSights(lanes);

  auto course = Link<C_OctopusRocksPool>::later();
  auto& help = root.add<C_OctopusHelp>(
      {.m_animScale = Curve::eased({{0, 0}, {0.5f, 1}, {1, 0}}), .mc_OctopusRocksPool = course}, addHand(root));
  course.bind(root.add<C_OctopusRocksPool>(
      {.mc_OctopusHelp = help,
       .mm_fishesPrefabs = {fishOf("fishClown"), fishOf("fishAngel"), fishOf("fishPuffer"), fishOf("fishGold"),
                            fishOf("fishParrot"), fishOf("fishRay"), fishOf("fishSardine")},
       .m_objHousePref = furnishHome,
       .mh_objLanes = lanes,
       .mh_objFishLane = lanes.addChild("fishLane"),
       .mmc_ScrollBg = root.findAll<Scroller>(),
       .m_SpawPointsNumber = 16,
       .m_speed = kSpeed}));

  return root.add<C_LevelOctopus>(
      {.mc_OctopusRocksPool = *course, .mc_OctopusBear = addRider(root, *course, help), .mc_OctopusHelp = help});
}

}  // namespace stage
