// A 4:3 screen shows the least of the world: what the child plays with must lie inside it while the game is played.

#include "games/hazard/pirates/pirate_ship.h"
#include "playtest/look.h"
#include "shell/celebration/ending_fx.h"
#include "shell/scene_table.h"
#include "support/game.h"

namespace tests {
namespace {

using enum C_Enums::SceneType;

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kLongestGame = 150;  // seconds
constexpr double kLookEvery = 0.1;    // seconds
// Compared with distances from x = 0, so this is half of a width, in world units.
constexpr float kEdge = Screen::kNarrowest;

/// Until the game is won: the celebration, a scene change on its way, or the pirates' flight.
bool isStillPlayed(Game& game) {
  if (game.isLocked() || C_GameScenes::f_GetEndingFX().f_GetState()) return false;
  // The scene is checked first because `the` throws where the scene has no such component.
  return game.scene() != "levelPirates" || !game.the<C_PiratesPirateShip>().isRunning("runAway");
}

struct Case {
  SceneType scene;
  std::vector<std::string> playthings;  // names of objects, of every part of a thing
};

TEST(NarrowScreen, ShowsAllOfWhatIsPlayedWithByEveryShipWhetherTheChildHurriesOrWaits) {
  const std::vector<Case> cases{
      {levelPirates, {"pirateShip", "pirateCannon"}},
      {levelSeahorse,
       {"hull", "blade", "boss", "cabin", "glass", "cub", "material_0", "material_1", "material_2", "material_3",
        "material_4", "material_5"}},
      {levelTornado, {"ship0", "ship1", "ship2", "ship3", "ship4", "ship5", "cub", "box"}},
  };
  for (const Case& test : cases) {
    for (int ship = 0; ship < static_cast<int>(kShipCount); ++ship) {
      // Each ship plays a scene once, so the two styles are shared out: even ships hurry and odd
      // ones dawdle.
      const bool isPatient = ship % 2 == 1;
      SCOPED_TRACE(testing::Message() << nameOf(test.scene) << " --ship " << ship << (isPatient ? ", dawdling" : ""));
      Game game(
          {.seed = ship, .width = kWidth, .height = kHeight, .scene = std::string(nameOf(test.scene)), .ship = ship});
      game.autoplayer().style.isPatient = isPatient;
      float farthest = 0;
      std::string widest;
      // The state is tested before each look, so nothing shown during the celebration is measured.
      for (double played = 0; played < kLongestGame && isStillPlayed(game); played += kLookEvery) {
        for (const playtest::Sight& sight : playtest::look(game.world())) {
          // Names must match in full, and parts that are hidden or have no bounds are passed over.
          if (!sight.visible || !sight.bounds || !std::ranges::count(test.playthings, sight.name)) continue;
          // The farther side counts: bounds from -1.2 to 0.9 reach 1.2.
          const float reach = std::max(sight.bounds->max.x, -sight.bounds->min.x);
          if (reach > farthest) std::tie(farthest, widest) = std::tie(reach, sight.name);
        }
        // The stretch must not run to the end of the scene, because the loop is meant to stop
        // earlier, at the first sign that the game is won.
        ASSERT_FALSE(game.play(kLookEvery)) << "won before its celebration";
      }
      // The loop also ends when the time is up, and this tells the two cases apart.
      EXPECT_FALSE(isStillPlayed(game)) << "not won in time";
      EXPECT_LT(farthest, kEdge) << widest << " reaches past the side of the screen";
    }
  }
}

TEST(NarrowScreen, LetsTheBalloonsOfTheVoyagePassUnderBack) {
  Game game({.width = kWidth, .height = kHeight, .scene = "levelSea"});
  const Rect back = game.object("buttonBack").find<Sprite>()->bounds();
  float highest = -1;
  // About 80 looks in 8 s of sailing. `highest` keeps the top edge of the balloon that rose the
  // furthest at any of them, and y grows upwards, so it has to stay below the lower edge of Back.
  for (double sailed = 0; sailed < 8; sailed += kLookEvery) {
    for (const playtest::Sight& sight : playtest::look(game.world())) {
      if (sight.picture == "hub/passing/airBalloon") highest = std::max(highest, sight.bounds->max.y);
    }
    game.wait(kLookEvery);
  }
  EXPECT_LT(highest, back.min.y);
}

}  // namespace
}  // namespace tests
