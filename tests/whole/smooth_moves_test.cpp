// What the child has just let go of, or brought aboard, moves on from where it was: nothing jumps or swings round in
// one frame.

#include "games/helping/collect/item.h"
#include "games/helping/drown/animal.h"
#include "games/helping/fishing/fish.h"
#include "games/helping/jaws.h"
#include "games/helping/seahorse/house_part.h"
#include "shell/common/scene_type.h"
#include "shell/scene_table.h"
#include "shell/voyage/level_sea.h"
#include "story/ending/crystals/house.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr float kLongestStep = 0.1f;     // units in one frame at 60 frames a second, 6 units a second
constexpr float kLongestTurn = 15;       // degrees in one frame, about any axis
constexpr float kLongestResize = 0.15f;  // of a thing's largest size, along x or y, in a frame at 30 a second or more
constexpr double kWatched = 1.5;         // seconds after the child lets go

Vec2 centreOfTagged(Game& game, std::string_view tag) { return centreOf(*game.tagged(tag).at(0)); }

template <class T>
std::vector<const Object*> objectsOf(Game& game) {
  std::vector<const Object*> found;
  for (const T* thing : game.world().top().findAll<T>()) found.push_back(&thing->object());
  return found;
}

/// The angle between two rotations in the world, in degrees.
float degreesBetween(Quat a, Quat b) {
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kDegreesPerRadian;
}

/// Whether anything of the thing is drawn in sight: a change of size that nobody sees is no jump.
bool isSeen(const Object& thing) {
  if (!thing.isActive()) return false;
  return std::ranges::any_of(thing.findAll<Renderer>(), [](const Renderer* drawn) {
    const Vec2 size = drawn->drawnBounds().size();
    return drawn->isVisible() && drawn->color.a > 0 && size.x > 0 && size.y > 0;
  });
}

/// Follows each of `things` frame by frame while it is on; `longest` is the largest move of one in one frame, and
/// `longestTurn` its largest turn. Its size is followed while it is seen, and a change is measured against the largest
/// size that it has had, so that what grows from nothing or shrinks away may do so.
class Mover {
 public:
  explicit Mover(std::vector<const Object*> things) : things_(std::move(things)), was_(things_.size()) {}

  void frame() {
    for (size_t i = 0; i < things_.size(); ++i) {
      const Object& thing = *things_[i];
      const std::optional<Placement> now =
          thing.isActive() ? std::optional(Placement{thing.position(), thing.rotation(), thing.scale(), isSeen(thing)})
                           : std::nullopt;
      if (now && was_[i]) {
        longest = std::max(longest, distance2D(was_[i]->at, now->at));
        travelled += distance2D(was_[i]->at, now->at);
        longestTurn = std::max(longestTurn, degreesBetween(was_[i]->turn, now->turn));
      }
      Sizes& sizes = sizes_[i];
      if (now && now->isSeen) sizes.largest = glm::max(sizes.largest, glm::abs(now->size));
      if (now && was_[i] && now->isSeen && was_[i]->isSeen)
        sizes.longestChange = glm::max(sizes.longestChange, glm::abs(now->size - was_[i]->size));
      was_[i] = now;
    }
  }

  /// The largest change of size of one thing in one frame, as a share of its largest size, along x or y; and the name
  /// of that thing.
  std::pair<float, std::string> longestResize() const {
    std::pair<float, std::string> longestShare{0, ""};
    for (size_t i = 0; i < things_.size(); ++i) {
      const Vec2 share = sizes_[i].longestChange / glm::max(sizes_[i].largest, Vec2{kTiny});
      if (std::max(share.x, share.y) > longestShare.first)
        longestShare = {std::max(share.x, share.y), things_[i]->name};
    }
    return longestShare;
  }

  float longest = 0;
  float travelled = 0;
  float longestTurn = 0;

 private:
  static constexpr float kTiny = 1e-6f;  // of a size

  struct Placement {
    Vec2 at;
    Quat turn;
    Vec2 size;
    bool isSeen;
  };
  struct Sizes {
    Vec2 largest{};
    Vec2 longestChange{};
  };

  std::vector<const Object*> things_;
  std::vector<std::optional<Placement>> was_;
  std::vector<Sizes> sizes_ = std::vector<Sizes>(things_.size());
};

/// Takes the thing under `from` with a finger that moves 0.02 units a frame to `to`, and lets go there. Gives the
/// moves of `things`, from the press until they have settled.
Mover followDrag(Game& game, Vec2 from, Vec2 to, std::vector<const Object*> things) {
  constexpr float kFingerStep = 0.02f;  // units a frame
  Mover mover(std::move(things));
  mover.frame();
  game.press(from);
  mover.frame();
  mover.longestTurn = 0;  // a crystal is set upright at once as it is taken
  const int moves = static_cast<int>(std::ceil(distance2D(from, to) / kFingerStep));
  for (int i = 1; i <= moves; ++i) {
    game.move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    mover.frame();
  }
  game.release();
  for (double watched = 0; watched < kWatched; watched += game.frameTime()) {
    mover.frame();
    game.step();
  }
  mover.frame();
  return mover;
}

bool canBeTaken(Game& game, std::string_view tag) {
  const auto holders = C_GameScenes::f_GetRoot(C_GameScenes::f_GetSceneType()).object().findAll<DragHolder>();
  const bool isFree = holders.empty() || holders[0]->canBePickedUp() || holders[0]->f_GetDeliveryState();
  return isFree && !game.tagged(tag).empty();
}

/// Delivers the box to whoever waits for it, which opens the crystals' box.
void deliver(Game& game) {
  ASSERT_TRUE(game.waitUntil([&] { return canBeTaken(game, "box"); }, 20));
  game.drag(centreOfTagged(game, "box"), centreOfTagged(game, "animal"));
  ASSERT_TRUE(game.waitUntil([&] { return !game.tagged("crystal").empty(); }, 3));
}

TEST(SmoothMoves, WhatAFingerTakesStaysWithItAndGlidesIntoItsHopHomeOrPlace) {
  struct Case {
    const char* scene;
    const char* thing;  // or else all that bear the tag, which lie one over another
    const char* pickTag;
    std::function<Vec2(Game&)> dropAt;
    std::function<void(Game&)> before = [](Game&) {};
    std::function<Vec2(Game&)> takeAt = {};  // or else the first that bears the tag
  };
  const Vec2 openSky{0.3f, 0.8f};
  const auto sky = [openSky](Game&) { return openSky; };
  const auto toTagged = [](const char* tag) { return [tag](Game& game) { return centreOfTagged(game, tag); }; };
  const auto freeSpot = [](Game& game) {
    const auto& house = game.the<C_TalkEndBox0_House>();
    return Vec2(house.f_GetPointTransf(0).position()) - C_TalkEndBox0_Crystal::kLift;
  };
  // The outermost crystal leans the furthest, and its outer side lies clear of the others.
  const auto outerCrystal = [](Game& game) {
    return centreOf(*game.object("crystal_green").find<Collider>()) - Vec2{0.1f, 0};
  };
  const std::vector<Case> cases{
      {"levelVillage", "objMouse", "passanger", toTagged("villageHouse")},  // it does not live in the first house
      {"levelVillage", "objMouse", "passanger",
       [](Game&) {
         return Vec2{1.2f, -0.85f};
       }},
      {"talkLost", nullptr, "passanger", sky},
      {"talkLost", nullptr, "passanger", toTagged("Player")},
      {"talkStart", "box", "box", sky},
      {"talkStart", "box", "box", toTagged("Player")},
      {"talkEndBox0", "box", "box", sky},
      {"talkEndBox0", "box", "box", toTagged("animal")},
      {"talkEndBox1", "box", "box", sky},
      {"talkEndBox1", "box", "box", toTagged("animal")},
      {"talkEndBox0", nullptr, "crystal", sky, deliver},
      {"talkEndBox0", nullptr, "crystal", sky, deliver, outerCrystal},
      {"talkEndBox0", nullptr, "crystal", freeSpot, deliver, outerCrystal},
  };
  for (const Case& drop : cases) {
    Game game({.scene = drop.scene});
    drop.before(game);
    ASSERT_TRUE(game.waitUntil([&] { return canBeTaken(game, drop.pickTag); }, 20)) << drop.scene;
    const Vec2 from = drop.takeAt ? drop.takeAt(game) : centreOfTagged(game, drop.pickTag);
    const Vec2 to = drop.dropAt(game);
    SCOPED_TRACE(testing::Message() << drop.scene << ", " << drop.pickTag << " dropped at "
                                    << testing::PrintToString(to));
    std::vector<const Object*> things;
    if (drop.thing) things.push_back(&game.object(drop.thing));
    for (const Collider* tagged : game.tagged(drop.pickTag)) {
      if (!drop.thing) things.push_back(&tagged->object());
    }
    const Mover moves = followDrag(game, from, to, things);
    EXPECT_LT(moves.longest, kLongestStep);
    EXPECT_LT(moves.longestTurn, kLongestTurn);
    EXPECT_LT(moves.longestResize().first, kLongestResize) << moves.longestResize().second;
    EXPECT_GT(moves.travelled, 0.2f) << "it has moved";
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

/// The materials, and the jaws that take them and let them go.
std::vector<const Object*> materialsAndJaws(Game& game) {
  std::vector<const Object*> found = objectsOf<C_SeahorseHousePart>(game);
  const Jaws& jaws = game.the<Jaws>();
  found.insert(found.end(), {&jaws.sceneData().mh_objLeftHook, &jaws.sceneData().mh_objRightHook});
  return found;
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
      {"levelSeahorse", materialsAndJaws},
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
    EXPECT_LT(mover.longestTurn, kLongestTurn);
    EXPECT_LT(mover.longestResize().first, kLongestResize) << mover.longestResize().second;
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

// Nothing in sight grows or shrinks by much in one frame, as the autoplayer plays each scene; the net's float keeps
// its size as the net opens round it. The net itself opens from a quarter of its size in a quarter of a second.
class EveryScene : public testing::TestWithParam<size_t> {};

TEST_P(EveryScene, NothingInSightChangesItsSizeAtOnce) {
  constexpr double kPlayed = 60;  // seconds
  const std::string_view name = nameOf(static_cast<SceneType>(GetParam()));
  for (const int fps : {30, 60}) {
    SCOPED_TRACE(testing::Message() << name << " at " << fps << " frames a second");
    Game game({.scene = std::string(name), .fps = fps});
    game.step();  // the pools have filled
    std::vector<const Object*> drawn;
    for (const Renderer* renderer : game.world().top().findAll<Renderer>()) drawn.push_back(&renderer->object());
    Mover mover(drawn);
    (void)game.playUntil(
        [&] {
          mover.frame();
          return game.scene() != name;
        },
        kPlayed);
    EXPECT_LT(mover.longestResize().first, kLongestResize) << mover.longestResize().second;
  }
}

INSTANTIATE_TEST_SUITE_P(SmoothMoves, EveryScene, testing::Range(size_t{0}, kSceneCount),
                         [](const testing::TestParamInfo<size_t>& scene) {
                           return std::string(nameOf(static_cast<SceneType>(scene.param)));
                         });

/// Sails the six stops, each won at once, to the start of the last leg.
void sailToTheLastLeg(Game& game) {
  constexpr double kLongestLeg = 30;  // seconds
  for (size_t stop = 0; stop < kStopCount; ++stop) {
    ASSERT_TRUE(game.waitUntil([&] { return game.scene() != "levelSea"; }, kLongestLeg));
    C_GameScenes::f_ChangeScene(C_GameScenes::f_GetSceneType(), SceneType::levelSea, false, true);
    ASSERT_TRUE(game.waitUntil([&] { return game.scene() == "levelSea" && !game.isLocked(); }, kLongestLeg));
  }
}

/// The first sprite that is on and shows that picture.
const Sprite& spriteOf(Game& game, std::string_view picture) {
  for (const Sprite* sprite : game.world().top().findAll<Sprite>()) {
    if (sprite->isActive() && sprite->picture && sprite->picture->name == picture) return *sprite;
  }
  throw std::out_of_range("nothing that is on shows " + std::string(picture));
}

/// Whether any sprite in sight that shows that picture overlaps `area`.
bool anyOverlaps(Game& game, std::string_view picture, const Rect& area) {
  return std::ranges::any_of(game.world().top().findAll<Sprite>(), [&](const Sprite* sprite) {
    return sprite->isVisible() && sprite->picture && sprite->picture->name == picture &&
           sprite->bounds().overlaps(area);
  });
}

/// Follows the speed of a thing along x; `longestStep` is its largest change from one frame to the next.
class Speedometer {
 public:
  explicit Speedometer(const Object& thing) : thing_(thing), was_(thing.position().x) {}

  void frame(double frameTime) {
    const float now = static_cast<float>((thing_.position().x - was_) / frameTime);
    if (speed_) longestStep = std::max(longestStep, std::abs(now - *speed_));
    speed_ = now;
    was_ = thing_.position().x;
  }

  float longestStep = 0;

 private:
  const Object& thing_;
  float was_;
  std::optional<float> speed_;
};

/// The world x span of all that the ship shows: hull, sail, cub and box.
Rect wholeShip(const Object& ship) {
  Rect whole{Vec2(ship.position()), Vec2(ship.position())};
  for (const Renderer* part : ship.findAll<Renderer>()) {
    if (part->isActive()) whole = whole.joined(part->drawnBounds());
  }
  return whole;
}

// At full lever, the sea comes to a stop and the cub's ship sets off without a change of speed that the eye would
// see as a jolt, and the whole ship is in sight until the ending is asked for, on the narrowest screen and the widest.
TEST(SmoothMoves, TheLastLegEasesToItsStopAndTheCubIsSeenUntilTheEnd) {
  constexpr float kLongestSpeedStep = 0.1f;  // units a second, from one frame to the next
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Game game({.width = width, .height = height, .scene = "levelSea"});
    sailToTheLastLeg(game);
    const Vec2 knob = game.object("leverKnob").position();
    game.drag(knob, knob + Vec2{0, 0.9f});
    const Object& sea = game.object("lanes");
    const Object& ship = game.the<C_SeaShipsPool>().f_GetCurrentShip().object();
    const float edge = game.world().screen().halfWidth();

    Speedometer seaSpeeds(sea);
    Speedometer shipSpeeds(ship);
    float furthestOut = -edge;  // of the ship's ends, either way from the middle
    const Renderer& fog = game.the<C_NightSky>().sceneData().mh_objFog;
    const Sprite& moon = spriteOf(game, "sea/moon");
    int balloonsOnTheMoon = 0;  // frames of the dusk
    for (double sailed = 0; !game.isLocked(); sailed += game.frameTime()) {
      ASSERT_LT(sailed, 30) << "the ending is asked for";
      game.step();
      seaSpeeds.frame(game.frameTime());
      shipSpeeds.frame(game.frameTime());
      const Rect shown = wholeShip(ship);
      furthestOut = std::max({furthestOut, shown.max.x, -shown.min.x});
      if (fog.color.a > 0 && anyOverlaps(game, "hub/passing/airBalloon", moon.bounds())) ++balloonsOnTheMoon;
    }
    EXPECT_FLOAT_EQ(sea.position().x, -C_SeaLanes::kVoyageLength);
    EXPECT_GT(ship.position().x, 0.5f) << "the ship has set off";
    EXPECT_LT(seaSpeeds.longestStep, kLongestSpeedStep);
    EXPECT_LT(shipSpeeds.longestStep, kLongestSpeedStep);
    EXPECT_LE(furthestOut, edge);
    EXPECT_EQ(balloonsOnTheMoon, 0);
  }
}

}  // namespace
}  // namespace tests
