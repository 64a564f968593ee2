// What the child has just let go of, or brought aboard, moves on from where it was: nothing jumps in one frame.

#include "games/helping/drown/animal.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr float kLongestStep = 0.1f;  // units in one frame at 60 frames a second, 6 units a second
constexpr double kWatched = 1.5;      // seconds after the child lets go

Vec2 centreOfTagged(Game& game, std::string_view tag) { return centreOf(*game.tagged(tag).at(0)); }

/// Carries the thing under `from` to `to` and lets go there; then gives the longest one-frame move of `thing`.
float longestStepAfterDrop(Game& game, Vec2 from, Vec2 to, const Object& thing) {
  constexpr int kMoves = 10;
  game.press(from);
  for (int i = 1; i <= kMoves; ++i) game.move(lerp(from, to, static_cast<float>(i) / kMoves));
  Vec2 was = thing.position();
  game.release();
  float longest = 0;
  for (double watched = 0; watched < kWatched; watched += game.frameTime()) {
    longest = std::max(longest, distance2D(was, thing.position()));
    was = thing.position();
    game.step();
  }
  return longest;
}

TEST(SmoothMoves, ADroppedThingGlidesIntoItsHopHomeOrAboard) {
  struct Case {
    const char* scene;
    const char* thing;
    const char* pickTag;
    std::function<Vec2(Game&)> dropAt;
  };
  const Vec2 openSky{0.3f, 0.8f};
  const std::vector<Case> cases{
      {"levelVillage", "objMouse", "passanger", [](Game& game) { return centreOfTagged(game, "villageHouse"); }},
      {"levelVillage", "objMouse", "passanger",
       [](Game&) {
         return Vec2{1.2f, -0.85f};
       }},
      {"talkStart", "box", "box", [openSky](Game&) { return openSky; }},
      {"talkStart", "box", "box", [](Game& game) { return centreOfTagged(game, "Player"); }},
  };
  for (const Case& drop : cases) {
    Game game({.scene = drop.scene});  // the mouse does not live in the first house
    game.wait(0.5);
    const Vec2 to = drop.dropAt(game);
    SCOPED_TRACE(testing::Message() << drop.scene << ", dropped at " << testing::PrintToString(to));
    const float longest = longestStepAfterDrop(game, centreOfTagged(game, drop.pickTag), to, game.object(drop.thing));
    EXPECT_LT(longest, kLongestStep);
    EXPECT_GT(longest, 0) << "it has moved";
  }
}

TEST(SmoothMoves, ARescuedAnimalStepsFromTheRopeOntoTheDeck) {
  Game game({.scene = "levelDrown"});
  Object& cat = game.object("animal_0");
  game.tap(cat.position());
  Vec2 was = cat.position();
  float longest = 0;
  double settled = 0;
  for (double watched = 0; settled < kWatched && watched < 10; watched += game.frameTime()) {
    game.step();
    if (cat.find<C_DrownAnimal>()->isRescued()) {  // the frame it reaches the ship and after
      longest = std::max(longest, distance2D(was, cat.position()));
      settled += game.frameTime();
    }
    was = cat.position();
  }
  ASSERT_GT(settled, 0) << "rescued";
  EXPECT_THAT(cat.position(), IsNear(game.object("seat").position(), 0.001f));
  EXPECT_LT(longest, kLongestStep);
}

}  // namespace
}  // namespace tests
