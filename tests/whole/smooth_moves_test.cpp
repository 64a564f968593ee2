// What the child has just let go of, or brought aboard, moves on from where it was: nothing jumps in one frame.

#include "games/helping/collect/item.h"
#include "games/helping/drown/animal.h"
#include "games/helping/fishing/fish.h"
#include "games/helping/seahorse/house_part.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr float kLongestStep = 0.1f;  // units in one frame at 60 frames a second, 6 units a second
constexpr double kWatched = 1.5;      // seconds after the child lets go

Vec2 centreOfTagged(Game& game, std::string_view tag) { return centreOf(*game.tagged(tag).at(0)); }

template <class T>
std::vector<const Object*> objectsOf(Game& game) {
  std::vector<const Object*> found;
  for (const T* thing : game.world().top().findAll<T>()) found.push_back(&thing->object());
  return found;
}

/// Follows each of `things` frame by frame while it is on; `longest` is the largest move of one in one frame.
class Mover {
 public:
  explicit Mover(std::vector<const Object*> things) : things_(std::move(things)), was_(things_.size()) {}

  void frame() {
    for (size_t i = 0; i < things_.size(); ++i) {
      const std::optional<Vec2> now =
          things_[i]->isActive() ? std::optional(Vec2(things_[i]->position())) : std::nullopt;
      if (now && was_[i]) longest = std::max(longest, distance2D(*was_[i], *now));
      was_[i] = now;
    }
  }

  float longest = 0;

 private:
  std::vector<const Object*> things_;
  std::vector<std::optional<Vec2>> was_;
};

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

// The autoplayer plays each scene to its end, so that every one of the things is caught.
TEST(SmoothMoves, ACaughtThingGlidesIntoWhatCatchesIt) {
  struct Case {
    const char* scene;
    std::function<std::vector<const Object*>(Game&)> caught;
  };
  const std::vector<Case> cases{
      {"levelFishing", objectsOf<C_FishingFish>},
      {"levelDrown", objectsOf<C_DrownAnimal>},
      {"levelCollect", objectsOf<C_CollectItem>},
      {"levelSeahorse", objectsOf<C_SeahorseHousePart>},
  };
  constexpr double kLongestGame = 120;  // seconds
  for (const Case& play : cases) {
    SCOPED_TRACE(play.scene);
    Game game({.scene = play.scene});
    game.step();
    const std::vector<const Object*> caught = play.caught(game);
    ASSERT_FALSE(caught.empty());
    Mover mover(caught);
    EXPECT_TRUE(game.playUntil(
        [&] {
          mover.frame();
          return game.scene() != play.scene;
        },
        kLongestGame))
        << "won";
    EXPECT_LT(mover.longest, kLongestStep);
  }
}

TEST(SmoothMoves, TheNetCatchesOnlyWhereItAndItsCatchAreInView) {
  Game game({.width = 1024, .height = 768, .scene = "levelFishing"});  // 4:3, the narrowest
  const float edge = game.world().screen().halfWidth();
  const Sprite& net = *game.object("mesh").find<Sprite>();
  float furthest = -edge;  // x of what the net shows or holds, either way from the middle
  int caught = 0;
  EXPECT_TRUE(game.playUntil(
      [&] {
        const auto beyond = [&](const Renderer& drawn) {
          const Rect bounds = drawn.bounds();
          furthest = std::max({furthest, bounds.max.x, -bounds.min.x});
        };
        if (net.picture) beyond(net);
        for (C_FishingFish* fish : game.world().top().findAll<C_FishingFish>()) {
          const Skeleton& body = *fish->object().findAll<Skeleton>().at(0);
          if (!fish->object().isActive() || !body.isPlaying("catch")) continue;
          beyond(body);
          ++caught;
        }
        return game.scene() != "levelFishing";
      },
      120));
  EXPECT_GT(caught, 0);
  EXPECT_LE(furthest, edge);
}

}  // namespace
}  // namespace tests
