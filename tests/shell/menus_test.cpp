/*
 * Plays the main menu and the ship choice by taps. The menu picks its display at random on each
 * entry without altering the voyage, while a choice in the row stores ship and box in C_GameScenes
 * and leads to talkStart. The tests also pin down which taps count: those on an arrow at rest, on
 * a standing ship, or on Play behind a flood of others.
 */
#include <set>

#include "shell/common/scene_type.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/select_ship.h"
#include "support/game.h"

namespace tests {
namespace {

constexpr Vec2 kOnTheShip{0, -0.4f};

TEST(MainMenu, EachEntryShowsAnyShipBoxAndOneAnimalWithoutTouchingTheVoyage) {
  Game game({.scene = "mainMenu"});
  std::set<ShipType> ships;
  std::set<const Picture*> boxes;
  // Holds addresses, so the final count relies on the menu's animals being the same objects at
  // every entry.
  std::set<const Object*> animals;
  for (int entry = 0; entry < 60; ++entry) {
    game.jumpTo(SceneType::mainMenu);
    ships.insert(game.the<C_MainMenuShipsPool>().f_GetCurrentShipNumber());
    boxes.insert(game.the<C_Box>().sprite().picture);
    const auto& all = game.the<C_MainMenuAnimals>().sceneData().mmh_objAnimals;
    // Must be fatal: the next line dereferences what it finds, which needs an active animal.
    ASSERT_EQ(std::ranges::count_if(all, &Object::isActive), 1);
    animals.insert(*std::ranges::find_if(all, &Object::isActive));
    ASSERT_EQ(C_GameScenes::f_GetBoxType(), BoxType::box_0);
  }
  EXPECT_EQ(ships.size(), kShipCount);
  EXPECT_EQ(boxes.size(), kBoxCount);
  EXPECT_EQ(animals.size(), kPassangerCount);
}

TEST(MainMenu, PlayAnswersWithinAFewFramesOfAFloodOfTapsOnTheSky) {
  constexpr int kTaps = 300, kTapsAFrame = 5;  // 3 ms apart, at 60 frames a second
  constexpr int kFewFrames = 5;
  constexpr Vec2 kSky{0.4f, 0.9f};
  Game game({.scene = "mainMenu"});
  game.wait(1);
  for (int tap = 1; tap <= kTaps; ++tap) {
    // Put straight into the input without running a frame; 300 taps at five a frame take 60
    // frames.
    game.world().input().press(1, kSky);
    game.world().input().release(1);
    if (tap % kTapsAFrame == 0) game.step();
  }
  game.press(game.object("buttonPlay").position());
  // The lock shows that Play was taken. If the flood were worked off one event a frame, the press
  // would wait far longer than five frames.
  EXPECT_TRUE(game.waitUntil([&] { return game.isLocked(); }, kFewFrames * game.frameTime()));
  game.release();
  EXPECT_TRUE(game.waitForScene("selectShip", 3));
}

TEST(ShipChoice, ArrowsLeadToBothEndsOfTheRowAndNoFurther) {
  Game game({.scene = "selectShip"});
  EXPECT_EQ(game.find("arrowPrevious"), nullptr);
  // The order matters: arrowPrevious is missing until the row has moved away from its start.
  for (const auto& [name, rowX] : {std::pair{"arrowNext", -25.0f}, {"arrowPrevious", 0.0f}}) {
    const Vec2 arrow = game.object(name).position();
    // Far more taps than there are ships; those that come while the row moves, or after its end,
    // change nothing.
    for (int tap = 0; tap < 100; ++tap) {
      game.tap(arrow);
      game.wait(0.05);
    }
    EXPECT_EQ(game.find(name), nullptr);
    EXPECT_FLOAT_EQ(game.object("ships").position().x, rowX);
  }
  // Five moves of 5 units each way, which agrees with the row ending at -25.
  EXPECT_EQ(game.timesHeard("MoveShip"), 10);
  EXPECT_EQ(game.object("arrowNext").localScale(), Vec3{1});
}

TEST(ShipChoice, ATapChoosesOnceAndOnlyWhileTheRowStandsStill) {
  Game game({.scene = "selectShip"});
  game.tap(game.object("arrowNext").position());
  // Short enough that the row is still moving, so the tap on the ship is ignored.
  game.wait(0.15);
  game.tap(kOnTheShip);
  EXPECT_FALSE(game.isLocked());

  game.wait(1.1);
  game.tap(kOnTheShip);
  game.tap(kOnTheShip);
  ASSERT_TRUE(game.waitForScene("talkStart", 2));
  EXPECT_EQ(C_GameScenes::f_GetShipType(), ShipType::ship_1);
  // The first choice in a game gives box_1. Had the second tap counted as well, the turn would
  // have passed on to box_0.
  EXPECT_EQ(C_GameScenes::f_GetBoxType(), BoxType::box_1);
}

TEST(ShipChoice, EveryShipCanBeChosenAndTheBoxesTakeTurns) {
  Game game({.scene = "mainMenu"});
  for (size_t ship = 0; ship < kShipCount; ++ship) {
    game.autoplayer().style.ship = static_cast<ShipType>(ship);
    ASSERT_TRUE(game.playUntil([&] { return game.scene() == "talkStart"; }, 20));
    EXPECT_EQ(indexOf(C_GameScenes::f_GetShipType()), ship);
    // The turn passes with each choice made in this one game: ship 0 gets box_1, ship 1 gets
    // box_0, and so on.
    EXPECT_EQ(C_GameScenes::f_GetBoxType(), ship % 2 ? BoxType::box_0 : BoxType::box_1);
    game.goBack();
  }
}

}  // namespace
}  // namespace tests
