/*
 * Builds the house under water part by part and checks the vessel, the claw, the hints and the
 * reset between visits. A tap first drives the vessel to a stop and, once it is there, lowers the
 * rope; the claw then takes a material or, over the house, lets its load go. A part let go still
 * has to travel before it counts as built, and several tests act within that gap. Parts become
 * available in a fixed order, and only parts 1 and 2 can be swapped.
 */
#include <set>

#include "games/helping/seahorse/level_seahorse.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kLeft{-0.45f, 0}, kCentre{0.35f, 0.9f}, kRight{0.45f, -0.9f};

// The base class loads the scene before the members are set, so the lookups find their components.
// The references are bound once, and house is read again after a jumpTo, so it has to stay valid
// through a repeat visit.
class SeahorseGame : public Game {
 public:
  explicit SeahorseGame(int seed = 0) : Game({.seed = seed, .scene = "levelSeahorse"}) {}

  C_SeahorseBathyscaphe& vessel = the<C_SeahorseBathyscaphe>();
  C_SeahorseHouse& house = the<C_SeahorseHouse>();
  C_SeahorseMaterialsPool& materials = the<C_SeahorseMaterialsPool>();
  C_SeahorseHelp& help = the<C_SeahorseHelp>();

  float vesselX() const { return vessel.object().position().x; }
  float ropeScale() { return object("cable").localScale().y; }

  /// Taps, and gives the rope's greatest scale until all is still again.
  float act(Vec2 at) {
    tap(at);
    float deepest = 0;
    // The comma updates the maximum at every poll and then gives isIdle as the condition. The
    // result stays 0 if the vessel only drove.
    EXPECT_TRUE(waitUntil([&] { return deepest = std::max(deepest, ropeScale()), vessel.isIdle(); }, 5));
    return deepest;
  }
  /// Drives to the stop over `at` if need be, and lowers the claw there.
  float lowerAt(Vec2 at) {
    const float depth = act(at);
    // A depth of 0 means that the first tap was spent on driving, so a second one at the same spot
    // lowers the claw.
    return depth > 0 ? depth : act(at);
  }
  /// One bit for each pair of materials that has changed places.
  int shuffle() const {
    int bits = 0;
    for (size_t first = 0; first < kHousePartCount; first += 2) {
      // Each pair adds one binary digit, the first pair the highest: if the first and third have
      // changed places, bits goes 1, 2, 5.
      bits = 2 * bits + (materials.f_GetPartPosition(first).x > materials.f_GetPartPosition(first + 1).x);
    }
    return bits;
  }
  std::vector<size_t> offered() const {
    std::vector<size_t> parts;
    for (size_t part = 0; part < kHousePartCount; ++part) {
      // A part is on offer while its blueprint is shown and it has not been built.
      if (house.f_GetBlueprintState(part) && !house.f_GetState(part)) parts.push_back(part);
    }
    return parts;
  }
  bool playUntilBuilt(size_t parts) {
    return playUntil([&] { return house.f_GetCompletedNumber() == parts; }, 90);
  }
};

void buildInOrder(SeahorseGame& game, const PerHousePart<size_t>& order) {
  for (const size_t part : order) {
    SCOPED_TRACE(testing::Message() << "part " << part);
    const Vec2 spot = game.materials.f_GetPartPosition(part);
    EXPECT_NEAR(game.lowerAt(spot), part == 4 ? 1.15f : 0.8f, 0.001f);
    ASSERT_EQ(game.vessel.f_GetPartNumber(), part);
    // The target is asked for only now that the claw holds the part, when it gives the place in
    // the house.
    EXPECT_NEAR(game.lowerAt(game.help.target()), 0.4f, 0.001f);
    ASSERT_TRUE(game.house.f_GetState(part));
  }
}

TEST(Seahorse, EveryShuffleIsWonWithTheTwoWingsInEitherOrder) {
  // Three pairs, each in one of two orders, give 2 * 2 * 2 arrangements.
  constexpr size_t kShuffles = 8;
  std::set<int> won;
  for (int seed = 0; seed < 100 && won.size() < kShuffles; ++seed) {
    // A short-lived game reveals the arrangement for this seed, and one that has already been
    // played is skipped.
    if (!won.insert(SeahorseGame(seed).shuffle()).second) continue;
    for (const PerHousePart<size_t>& order : {PerHousePart<size_t>{0, 1, 2, 3, 4, 5}, {0, 2, 1, 3, 4, 5}}) {
      SCOPED_TRACE(testing::Message() << "--seed " << seed << ", second part " << order[1]);
      SeahorseGame game(seed);
      buildInOrder(game, order);
      const double finished = game.time();
      ASSERT_TRUE(game.waitForScene("talkSeahorseEnd", 5));
      EXPECT_NEAR(game.time() - finished, 2 + 1.55, 0.1);
    }
    EXPECT_TRUE(SeahorseGame(seed).play(90)) << "the autoplayer, --seed " << seed;
  }
  // Fails if a hundred seeds did not bring up every arrangement, so none can go untested
  // unnoticed.
  EXPECT_EQ(won.size(), kShuffles);
}

TEST(Seahorse, PartsAreOfferedInTheirOrder) {
  // The index is the number of parts built. After the first, both wings are on offer; the
  // autoplayer builds part 1, which leaves part 2.
  const std::vector<std::vector<size_t>> offers{{0}, {1, 2}, {2}, {3}, {4}, {5}, {}};
  SeahorseGame game;
  for (size_t built = 0; built < offers.size(); ++built) {
    ASSERT_TRUE(game.playUntilBuilt(built));
    EXPECT_EQ(game.offered(), offers[built]);
    EXPECT_EQ(game.tagged("housePart").size(), offers[built].size());
  }
}

TEST(Seahorse, ALockedMaterialStaysDownAndALoadIsKeptAwayFromTheHouse) {
  SeahorseGame game;
  // The claw does go down here but comes up empty, since the material on this side is still
  // locked.
  EXPECT_GT(game.act(kRight), 0);
  EXPECT_EQ(game.vessel.f_GetPartNumber(), std::nullopt);

  game.lowerAt(kLeft);
  for (const Vec2 side : {kLeft, kRight}) {
    game.lowerAt(side);
    // Lowering the claw over either side must not put the load down.
    EXPECT_EQ(game.vessel.f_GetPartNumber(), 0u);
    EXPECT_THAT(game.materials.f_GetMaterial(0).sceneData().mh_point.position(),
                IsNear(game.object("catchPoint").position(), 0.001f));
  }
  EXPECT_FALSE(game.isSounding("ScaleRope"));
}

TEST(Seahorse, ATapRedirectsTheVesselButNotWhileTheRopeMoves) {
  SeahorseGame game;
  const float rightStop = game.vesselX();
  game.tap(kRight);
  game.act(kLeft);
  // The rope was moving when the left side was tapped, so the vessel must not have left its stop.
  EXPECT_EQ(game.vesselX(), rightStop);

  game.tap(kLeft);
  game.wait(0.5);
  // A result of 0 shows that this tap only changed the course and did not lower the rope.
  EXPECT_EQ(game.act(kCentre), 0);
  EXPECT_EQ(game.vesselX(), 0);
  EXPECT_EQ(game.timesHeard("Aqualung"), 2);
}

TEST(Seahorse, AMaterialInFlightCannotBeTakenAgainNorLeftBehind) {
  SeahorseGame game;
  game.lowerAt(kLeft);
  game.act(kCentre);
  game.tap(kCentre);
  ASSERT_TRUE(game.waitUntil([&] { return !game.vessel.f_GetPartNumber(); }, 3));
  game.wait(0.1);
  // The material has left the claw but is not yet built. It must have lost its tag already, or the
  // claw could take it again.
  EXPECT_THAT(game.tagged("housePart"), IsEmpty());

  const auto pester = [&] {
    if (!game.house.f_GetState(0)) game.tap(kLeft);
    return game.house.f_GetState(0);
  };
  ASSERT_TRUE(game.waitUntil(pester, 1));
  // The taps to the left may not draw the vessel away before the part is in place, so only a
  // slight movement is allowed.
  EXPECT_NEAR(game.vesselX(), 0, 0.03);
  EXPECT_EQ(game.vessel.f_GetPartNumber(), std::nullopt);
}

TEST(Seahorse, APutDownCompletesItsOwnPartThoughTheClawHasTakenAnother) {
  SeahorseGame game;
  ASSERT_TRUE(game.playUntilBuilt(1));
  ASSERT_TRUE(game.playUntil([&] { return game.vessel.f_GetPartNumber() == 1u; }, 20));
  ASSERT_TRUE(game.playUntil([&] { return !game.vessel.f_GetPartNumber(); }, 20));

  // The other wing is put where the claw meets it at the top of the rope.
  game.materials.f_GetMaterial(2).object().setPosition(game.object("cable").position() - Vec3{0, 0.3f, 0});
  ASSERT_TRUE(game.waitUntil([&] { return game.vessel.f_GetPartNumber() == 2u; }, 1));
  // Makes sure that part 1 is still on its way while the claw already holds part 2; otherwise the
  // test would prove nothing.
  ASSERT_EQ(game.house.f_GetCompletedNumber(), 1u);
  ASSERT_TRUE(game.waitUntil([&] { return game.vessel.isIdle(); }, 1));
  // Only part 2 is left, so the landing completed part 1 and not the part now in the claw.
  EXPECT_THAT(game.offered(), ElementsAre(2));
  EXPECT_EQ(game.vessel.f_GetPartNumber(), 2u);
}

TEST(Seahorse, TheNextVisitHasTheRopeUpTheJawsShutAndAWholeBlueprint) {
  SeahorseGame game;
  ASSERT_TRUE(game.playUntilBuilt(1));
  game.tap(kCentre);
  game.wait(0.1);
  // These two make sure that the jump interrupts a lowered rope and a faded room, so that the
  // checks after it test a real reset.
  ASSERT_GT(game.ropeScale(), 0);
  ASSERT_LT(game.object("room").find<Sprite>()->color.a, 0.9f);

  game.jumpTo(SceneType::levelSeahorse);
  EXPECT_EQ(game.ropeScale(), 0);
  EXPECT_EQ(eulerAngles(game.object("rightJaw").localRotation()).z, 0);
  EXPECT_EQ(game.object("room").find<Sprite>()->color.a, 1);
  EXPECT_THAT(game.offered(), ElementsAre(0));
}

TEST(Seahorse, TheFirstHintOutlastsStrayTapsAndThenFollowsTheLoadToItsPlace) {
  SeahorseGame game;
  const Vec3 above{0, 0.2f, 0};
  ASSERT_TRUE(game.waitUntil([&] { return game.help.isInSight(); }, 5));
  EXPECT_THAT(game.object("hand").position(), IsNear(game.materials.f_GetPartPosition(0) + above, 0.001f));
  game.tap(kLeft);
  // The wait is meant to run out: the hint has to stay for all 8 s after a tap that only drives
  // the vessel.
  EXPECT_FALSE(game.waitUntil([&] { return !game.help.isInSight(); }, 8));

  // The vessel is now at the left stop, so this tap takes the material and ends the first hint.
  game.act(kLeft);
  EXPECT_FALSE(game.help.isInSight());
  ASSERT_TRUE(game.waitUntil([&] { return game.help.isInSight(); }, 5));
  EXPECT_THAT(game.object("hand").position(), IsNear(game.house.f_GetPart(0).position() + above, 0.001f));
}

TEST(Seahorse, LaterHintsComeAndGoAndEndWithTheFourthPart) {
  SeahorseGame game;
  ASSERT_TRUE(game.playUntilBuilt(3));
  ASSERT_TRUE(game.waitUntil([&] { return game.help.isInSight(); }, 5));
  EXPECT_TRUE(game.waitUntil([&] { return !game.help.isInSight(); }, 3));

  ASSERT_TRUE(game.playUntilBuilt(4));
  EXPECT_FALSE(game.waitUntil([&] { return game.help.isInSight(); }, 15));
}

}  // namespace
}  // namespace tests
