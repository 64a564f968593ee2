#include "games/hazard/octopus/level_octopus.h"

#include "games/hazard/octopus/lanes.h"
#include "stage/props/controls.h"
#include "stage/props/coral_reef.h"
#include "stage/props/deep.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr float kSpeed = 0.32f;  // units a second; any faster leaves a child no time to think between pairs
// Any slower, and the first tip's fish are still beside the rider at the second tip. Any faster, and on the widest
// screen the second tip's fish leave him no time to cross two lanes.
constexpr float kFishSpeed = 0.4f * kSpeed;
constexpr float kSand = -0.84f;

constexpr float kLongerThanTheRide = 40;  // units
constexpr Sorting kOnTheSand{Layer::Background, 0};

/// The water, with a trail of bubbles along each lane.
void addWater(Object& root) {
  addDeep(root, {.sand = kSand, .current = kSpeed, .growth = 0.7f});  // short plants leave the bottom lane clear
  for (const int lane : kLanes) {
    addStrip(root, "octopus/current", {Layer::Background, 5}, {.y = heightOfLane(lane), .speed = kSpeed});
  }
  Object& distance = addScroller(root, "distance", kLongerThanTheRide, kSpeed / 4);
  addRig(distance, "farWhales", kFarInTheBlue, {.at = {2.4f, 0.78f}, .scale = 0.55f});
  addRig(distance, "farWhales", kFarInTheBlue, {.at = {6.2f, 0.28f}, .scale = 0.45f});
  for (const Vec2 at :
       {Vec2{-1.5f, 0.25f}, {0.3f, 0.76f}, {1.3f, 0.24f}, {3.6f, 0.26f}, {4.6f, 0.78f}, {7.3f, 0.75f}}) {
    addShoal(distance, {.at = at});
  }
}

/// Coral heads, a wreck and a kelp forest go by, too pale to be taken for something to dodge.
void addReef(Object& root) {
  constexpr float kGround = kSand - 0.04f;
  Object& reef = addScroller(root, "reef", kLongerThanTheRide, 0.6f * kSpeed);
  // Sizes and sides that vary along the way.
  const auto at = [](float x, float scale) {
    return Place{.at = {x, kGround}, .scale = scale + 0.12f * std::sin(7 * x), .mirrored = std::sin(11 * x) > 0};
  };
  for (const float x :
       {-2.1f, -0.75f, 1.65f, 3.3f, 5.05f, 7.3f, 8.6f, 9.1f, 9.65f, 10.15f, 10.7f, 12.9f, 14.1f, 15.9f}) {
    addKelp(reef, at(x, 1.1f));
  }
  addSprite(reef, "octopus/wreck", kBehindTheSand, {.at = {6.1f, kGround}});
  size_t hue = 0;
  for (const float x : {-1.45f, 1.05f, 3.9f, 7.9f, 11.4f, 13.5f, 16.4f})
    addCoralHead(reef, CoralHead::tower, at(x, 1), hue++);
  for (const float x : {-0.1f, 2.5f, 4.75f, 9.4f, 12.35f, 14.7f})
    addCoralHead(reef, CoralHead::mound, at(x, 0.95f), hue++);
}

/// What lies and lives on the sand, below the bottom lane.
void addSights(Object& course) {
  for (const float x : {0.1f, 8.4f, 16.8f, 22.4f}) {
    addSprite(course, "octopus/homeSign", kOnTheSand, {.at = {x, -0.98f}, .scale = 0.9f});
  }
  for (const float x : {2.75f, 14.1f, 19.6f}) addRig(course, "gardenEels", kOnTheSand, {.at = {x, -0.95f}});
  for (const float x : {6.5f, 12.1f, 17.7f}) addRig(course, "hubCrab", kOnTheSand, {.at = {x, -0.96f}, .scale = 0.7f});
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
         .mh_collider = addCollider(fish, "predator", Circle{0.09f, {0.05f, 0}}),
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

// The cub leans forward, or in the top lane of the narrowest screen his head would be under the Back button.
C_OctopusBear& addRider(Object& root, C_OctopusRocksPool& course, C_OctopusHelp& help) {
  Object& rider = root.addChild("rider");
  addTrigger(rider, "", Circle{0.09f, {0.1f, 0.1f}});  // well inside the picture: a graze is no bump
  return rider.add<C_OctopusBear>(
      {.mh_objBubblesHit = addBubbles(rider, {0.18f, 0.1f}, 16, {0, 360}),
       .mh_objBubblesUpDown = addBubbles(rider, {-0.3f, -0.1f}, 9, {150, 220}),
       .mh_SkelAnimationBear =
           addRig(rider, "cub", {Layer::Bear, 1}, {.at = {-0.2f, -0.01f}, .scale = 0.66f, .angle = -15}, "swim"),
       .mh_SkelAnimationOctopus =
           addRig(rider, "octopus", Layer::Bear, {.at = {0.03f, -0.05f}, .scale = 0.82f, .angle = -14}, "swim"),
       .mc_OctopusRocksPool = course,
       .mc_OctopusHelp = help});
}

}  // namespace

SceneRoot& buildLevelOctopus(Object& root) {
  addWater(root);
  addReef(root);
  Object& lanes = root.addChild("lanes");
  addSights(lanes);

  auto course = Link<C_OctopusRocksPool>::later();
  auto& help = root.add<C_OctopusHelp>(
      {.m_animScale = Curve::eased({{0, 0}, {0.5f, 1}, {1, 0}}), .mc_OctopusRocksPool = course}, addHand(root));
  std::vector<Template<C_OctopusFish>> fishes;
  for (const char* kind : kFishRigs) fishes.push_back(fishOf(kind));
  course.bind(root.add<C_OctopusRocksPool>({.mc_OctopusHelp = help,
                                            .mm_fishesPrefabs = fishes,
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
