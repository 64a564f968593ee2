/*
 * Sails the voyage hub in a simulated game and checks what the player would see and hear. A
 * typical test launches a scene, then alternates sailToNextScene, which runs until the hub is
 * left, with returnToHub, which goes back from whatever scene is on and says whether the stop was
 * completed. Progress is read from the drifting lanes, and results from the icon slots, sky,
 * weather and animations. References taken from the hub are often used after a stop has been
 * visited, so the tests rely on its objects outliving such a visit.
 */
#include <map>

#include "shell/audio/sounds.h"
#include "shell/common/scene_type.h"
#include "shell/voyage/environment_tap.h"
#include "shell/voyage/level_sea.h"
#include "support/game.h"

namespace tests {
namespace {

using enum C_Enums::SceneType;
using testing::AnyOf;

constexpr double kLongestLeg = 20;    // seconds
constexpr double kChangeTime = 1.55;  // seconds from asking for a scene to being in it

C_LevelSea& hub() { return C_GameScenes::f_GetLevelSea(); }
// The ship's progress is the lanes' drift to the left, so the sign is turned to make distance
// grow.
float sailed(Game& game) { return -game.object("lanes").position().x; }
const Picture* shownBy(Game& game, std::string_view name) { return game.object(name).find<Sprite>()->picture; }
Skeleton& cub(Game& game) { return game.the<C_SeaPlayer>().cub(); }
Vec2 cubsChest(Game& game) { return centreOf(*game.tagged("Player").at(0)); }

// A failed ASSERT returns from this helper alone; the calling test carries on from its next line.
void sailToNextScene(Game& game) {
  ASSERT_TRUE(game.waitUntil([&] { return game.scene() != "levelSea"; }, kLongestLeg));
}

void returnToHub(Game& game, bool isCompleted) {
  C_GameScenes::f_ChangeScene(C_GameScenes::f_GetSceneType(), levelSea, kReturning, isCompleted);
  ASSERT_TRUE(game.waitForScene("levelSea", 2));
}

TEST(Hub, SixStopsEarnTheirIconsAndLeadThroughDuskToTheEndingOfTheBox) {
  // Two scenes share a stop where it has variants, but each has its own icon number, save that
  // talkLost and levelDrown share 0.
  const std::map<std::string_view, int> icons{
      {"talkLost", 0},    {"levelDrown", 0},  {"talkSeahorse", 1}, {"levelCrabs", 3},   {"levelPirates", 4},
      {"talkFishing", 5}, {"talkCollect", 6}, {"levelStorm", 7},   {"levelTornado", 8}, {"talkOctopus", 9}};
  Game game({.scene = "mainMenu"});
  // Both voyages run in one game, so the second also shows that slots, markers and sky start
  // afresh. The box alone decides the ending.
  for (const auto& [box, ending] : {std::pair{BoxType::box_1, "talkEndBox1"}, {BoxType::box_0, "talkEndBox0"}}) {
    game.jumpTo(levelSea, ShipType::ship_2, box);
    const NightSkyData& sky = game.the<C_NightSky>().sceneData();
    for (size_t stop = 0; stop < kStopCount; ++stop) {
      const std::string number = std::to_string(stop);
      EXPECT_EQ(sky.mh_objSky.color, kWhite);
      EXPECT_EQ(shownBy(game, "slot_" + number), nullptr);
      // Fetched before sailing because it is examined after the hub has been left, and again after
      // the return.
      const Object& marker = game.object("stop_" + number);
      sailToNextScene(game);
      EXPECT_THAT(marker.position().x, testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));

      // Must be read before returnToHub replaces the scene; at() throws for a scene that the table
      // lacks.
      const int icon = icons.at(game.scene());
      returnToHub(game, kCompleted);
      // Gives the slot time to grow to its full size, which is checked below. After levelCrabs,
      // for example, the picture must be hub/tasks/task3.
      game.wait(1.8);
      EXPECT_FALSE(marker.isActive());
      EXPECT_EQ(shownBy(game, "slot_" + number)->name, "hub/tasks/task" + std::to_string(icon));
      EXPECT_FLOAT_EQ(game.object("slot_" + number).localScale().x, 1);
    }
    // With all six stops done no marker is left to halt at; the first trace of fog tells that dusk
    // has begun.
    ASSERT_TRUE(game.waitUntil([&] { return sky.mh_objFog.color.a > 0; }, kLongestLeg));
    EXPECT_NEAR(sailed(game), 41, 0.05);
    sailToNextScene(game);
    EXPECT_EQ(game.scene(), ending);
    EXPECT_EQ(sky.mh_objSky.color.a, 0);
    EXPECT_FLOAT_EQ(sky.mh_objFog.color.a, 0.725f);
  }
}

// At full lever the last leg is at its shortest, which leaves the dusk the least time before the screen fades.
TEST(Hub, AtTheLighthouseDuskHasTimeToTurnAndTheShipSailsInFrontOfTheTowerAndPastIt) {
  constexpr double kDuskSeen = 3;  // seconds
  Game game({.scene = "levelSea", .ship = 2});
  // Completes all the stops, since dusk belongs to the leg after the last one.
  for (size_t stop = 0; stop < kStopCount; ++stop) {
    sailToNextScene(game);
    returnToHub(game, kCompleted);
  }
  const Vec2 knob = game.object("leverKnob").position();
  game.drag(knob, knob + Vec2{0, 0.9f});
  const NightSkyData& sky = game.the<C_NightSky>().sceneData();
  ASSERT_TRUE(game.waitUntil([&] { return sky.mh_objFog.color.a > 0; }, kLongestLeg));
  const double duskBegan = game.time();
  // Waits for a sky that is wholly gone, not merely faint, so the time measured covers the entire
  // turn.
  ASSERT_TRUE(game.waitUntil([&] { return sky.mh_objSky.color.a == 0; }, kLongestLeg));
  EXPECT_GT(game.time() - duskBegan, kDuskSeen);
  EXPECT_EQ(game.find("fader"), nullptr) << "the dusk is over before the screen begins to fade";

  const Object& tower = game.object("lighthouse");
  const Renderer& ship = *game.object("ship2").find<Skeleton>();
  const Object& deck = game.object("bearSpot");
  const Rect towerBounds = tower.find<Sprite>()->bounds();
  EXPECT_GT(towerBounds.min.y, deck.position().y) << "the tower's foot lies further off than the ship's deck";
  ASSERT_TRUE(game.waitUntil([&] { return game.find("fader") != nullptr; }, kLongestLeg))
      << "the screen begins to fade";
  const Object& lamp = *tower.children().at(0);
  // It is the ship's left edge that must lie right of the lamp, so no part of the ship is still
  // level with it.
  EXPECT_GT(ship.bounds().min.x, lamp.position().x) << "the ship has passed the tower";
}

TEST(Hub, LanesWithFewerIslandsThanStopsAreRefused) {
  Game game({.scene = "levelSea"});
  auto& lanes = game.the<C_SeaLanes>();
  SeaLanesData data = lanes.sceneData();
  // The data is copied from lanes that work, then cut to five islands, so the count is the one
  // thing that can be refused.
  data.mm_objIslands.resize(kStopCount - 1);
  EXPECT_THAT([&] { lanes.object().add<C_SeaLanes>(std::move(data)); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("5 islands for 6 stops")));
}

TEST(Hub, BackFromAStopSailsToItAgainAndEarnsNothing) {
  Game game({.scene = "levelDrown"});
  returnToHub(game, kCompleted);
  sailToNextScene(game);
  const std::string_view second = game.scene();
  returnToHub(game, kNotCompleted);
  // An unfinished stop puts the ship back a little way before it, so there is a short leg to sail
  // again. Slots count from 0, so slot_1 belongs to the second stop.
  EXPECT_NEAR(sailed(game), 6, 0.02);
  EXPECT_EQ(shownBy(game, "slot_1"), nullptr);
  sailToNextScene(game);
  EXPECT_EQ(game.scene(), second);
}

TEST(Hub, EachTroubleHasItsArrivalWhichLeavesNoTraceOnTheReturn) {
  struct Case {
    const char* scene;
    double leavesAfter;  // seconds
    bool frightens;
    bool darkens;
  };
  for (const Case& arrival : {Case{"talkOctopus", 1.32, false, false}, Case{"levelPirates", 1, true, false},
                              Case{"levelStorm", 2, true, true}}) {
    SCOPED_TRACE(arrival.scene);
    Game game({.scene = arrival.scene});
    returnToHub(game, kNotCompleted);
    const Renderer& weather = game.the<C_SeaWeatherFadder>().sceneData().mh_objWeatherFadderSprRend;
    // Exact equality is meant: the lanes must come to rest on 8, not pass close by it.
    ASSERT_TRUE(game.waitUntil([&] { return sailed(game) == 8; }, kLongestLeg));
    const double arrived = game.time();
    // Forgets the sounds of the journey, so the scream counted next belongs to the arrival.
    game.sounds.clear();
    game.wait(0.2);
    // The bool counts as 0 or 1: a frightening arrival screams exactly once, the others not at
    // all.
    EXPECT_EQ(game.timesHeard("Scream_8"), arrival.frightens);
    game.tap(cubsChest(game));
    // A frightened cub goes on with its fear although it is tapped; a calm one answers the tap.
    EXPECT_TRUE(cub(game).isPlaying(arrival.frightens ? "fear" : "tap"));
    ASSERT_TRUE(game.waitForScene(arrival.scene, 5));
    // The clock started before the wait and the tap above, so they are included. For talkOctopus
    // the sum is 1.32 + 1.55 = 2.87 seconds.
    EXPECT_NEAR(game.time() - arrived, arrival.leavesAfter + kChangeTime, 0.1);
    EXPECT_EQ(weather.color.a > 0.5f, arrival.darkens);

    returnToHub(game, kNotCompleted);
    EXPECT_EQ(weather.color.a, 0);
    EXPECT_EQ(game.object("ship_0").position(), Vec3{0});
    EXPECT_EQ(game.object("ship_0").localScale(), Vec3{1});
    EXPECT_TRUE(cub(game).isPlaying("idle"));
    // The second tap shows that the fright has really ended, which the idle animation alone would
    // not prove.
    game.wait(0.1);
    game.tap(cubsChest(game));
    EXPECT_TRUE(cub(game).isPlaying("tap"));
  }
}

TEST(Hub, CubAndBoxKeepNeitherTiltNorShrinkingForTheNextVoyage) {
  Game game({.scene = "talkOctopus"});
  returnToHub(game, kNotCompleted);
  // Measured before the arrival changes anything; the box is later held to this same size.
  const float size = game.object("cub").scale().x;
  sailToNextScene(game);
  // Another ship is chosen, so cub and box must fit it as if the last arrival had not happened.
  game.jumpTo(levelSea, ShipType::ship_3);
  for (const char* name : {"cub", "box"}) {
    EXPECT_FLOAT_EQ(game.object(name).scale().x, size);
    EXPECT_EQ(game.object(name).localRotation(), kNoRotation);
    EXPECT_EQ(game.object(name).localPosition(), Vec3{0});
  }
}

TEST(Hub, TheDrownMarkerShowsThreeAnimalsWithDifferentVoices) {
  using enum C_Enums::PassangerType;
  Game game({.scene = "mainMenu"});
  for (int voyage = 0; voyage < 12; ++voyage) {
    // The stop is planned before the hub is entered, so that its marker is set up for the drowning
    // scene.
    hub().planFirstStop(levelDrown);
    game.jumpTo(levelSea);
    game.step();
    const AnimalTrio trio = C_GameScenes::f_GetDrownArray();
    EXPECT_THAT(trio, testing::UnorderedElementsAre(AnyOf(Cat, Sheep), AnyOf(Dog, Elephant), Rabbit));
    const SeaDrownData& marker = game.the<C_SeaDrown>().sceneData();
    EXPECT_EQ(std::ranges::count_if(marker.mmh_objAnimals, &Object::isActive), 3);
    for (size_t i = 0; i < trio.size(); ++i) {
      // Animals are indexed by kind, points by place in the trio: if trio[0] is Sheep, the sheep
      // stands at point 0.
      EXPECT_THAT(marker.mmh_objAnimals[indexOf(trio[i])]->position(),
                  IsNear(marker.mmh_objPoints[i]->position(), 0.001f));
    }
  }
}

TEST(Hub, RobbersAskForTheBoxOfThisVoyage) {
  Game game({.scene = "levelSea", .box = 1});
  EXPECT_EQ(game.the<C_SeaPirates>().RobbersMarker::sceneData().mh_objTalkCloudSprRend.picture->name, "ship/box1");
}

TEST(Hub, ACreaturePerformsOnceByItselfAndThenForEachTapThatFindsItIdle) {
  Game game({.scene = "levelSea"});
  game.the<C_SeaLanes>().stopAll();  // becalmed, so that no other creature comes by
  const EnvironmentTapData& creature = game.the<C_EnvironmentTap>().sceneData();
  const std::string_view sound = kFxSounds.at(indexOf(soundOf(creature.me_environment))).path;
  Object& object = creature.mh_collider.object();
  // Just outside the range at which a creature starts by itself; 0.79 below is just inside, so the
  // limit lies between them.
  object.setPosition({0.81f, 0, 0});
  game.sounds.clear();
  game.wait(1);
  EXPECT_EQ(game.timesHeard(sound), 0);
  object.setPosition({0.79f, 0, 0});
  game.wait(8);
  EXPECT_EQ(game.timesHeard(sound), 1);

  game.tap(centreOf(creature.mh_collider));
  // This tap comes while the creature is still busy with the first, so the count rises from 1 to 2
  // and not to 3.
  game.tap(centreOf(creature.mh_collider));
  EXPECT_EQ(game.timesHeard(sound), 2);
  EXPECT_TRUE(creature.mh_skelAnimation.isPlaying("tap"));

  // Hiding it in mid-performance must bring it back to idle and renew its one performance of its
  // own, heard as the third sound.
  object.setActive(false);
  EXPECT_TRUE(creature.mh_skelAnimation.isPlaying("idle"));
  object.setActive(true);
  game.step();
  EXPECT_EQ(game.timesHeard(sound), 3);
}

TEST(Lever, SetsThePaceButNeverStopsTheShip) {
  Game game({.scene = "levelSea"});
  const auto paceAfterDrag = [&game](float by) {
    // Read anew for each drag, as the knob stays where the last one left it.
    const Vec2 knob = game.object("leverKnob").position();
    game.drag(knob, knob + Vec2{0, by});
    // Taken after the drag, so distance covered during the drag does not count.
    const float before = sailed(game);
    game.wait(1);
    return sailed(game) - before;
  };
  EXPECT_NEAR(paceAfterDrag(0), 0.6f, 0.01f);
  EXPECT_NEAR(paceAfterDrag(0.9f), 1.2f, 0.01f);
  // Pulled from the top to the bottom, the lever still leaves a third of full pace: 0.33 * 1.2 =
  // 0.396 units a second.
  EXPECT_NEAR(paceAfterDrag(-0.7f), 0.33f * 1.2f, 0.01f);
  EXPECT_EQ(game.timesHeard("SelectShip/SelectShip"), 3);
}

TEST(Lever, ADragUnderWayWhenTheHubIsLeftIsOverAtTheReturn) {
  Game game({.scene = "levelSea"});
  const Vec2 knob = game.object("leverKnob").position();
  game.press(knob);
  game.move(knob + Vec2{0, 0.5f});
  sailToNextScene(game);
  // The finger lifts while another scene is on, so the hub cannot count on seeing the release.
  game.release();
  returnToHub(game, kNotCompleted);
  // Starts away from the knob and ends near it. A drag still held from before would follow the
  // finger and move the speed off 0.5, the half that gives the untouched pace of 0.6.
  game.drag({0.5f, 0.5f}, knob + Vec2{0, 0.1f});
  EXPECT_EQ(game.the<C_Speedo>().f_GetSpeed(), 0.5f);
}

}  // namespace
}  // namespace tests
