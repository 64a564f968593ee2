/*
 * Checks the voyage past the houses: who lives in them, how the lever sets the ship's pace, which
 * object receives a tap, and that the village later shows the same animals. Random choices are
 * tested by repeated visits or pinned with a seed.
 */
#include <set>

#include "engine/render/sprite.h"
#include "games/helping/lost/level_lost.h"
#include "shell/common/scene_type.h"
#include "support/game.h"

namespace tests {
namespace {

// Collects addresses of pictures, so comparing two lists tests for the same picture objects in the
// same order of houses.
std::vector<const Picture*> faces(const HousesPool& houses) {
  std::vector<const Picture*> shown;
  for (const House* house : houses.f_GetAllHouses()) shown.push_back(house->f_GetAnimalSprite().picture);
  return shown;
}

TEST(Lost, TheVillagersAreThreeDifferentAnimalsWithThePassengerInAnyHouse) {
  Game game({.scene = "levelLost"});
  std::set<std::ptrdiff_t> homes;
  for (int visit = 0; visit < 40; ++visit) {
    game.jumpTo(SceneType::levelLost);
    const AnimalTrio villagers = C_GameScenes::f_GetVillagersArray();
    EXPECT_THAT(std::set(villagers.begin(), villagers.end()), testing::SizeIs(3));
    // If no villager were the Mouse, find would give the end and add 3 to the set, which the last
    // check rejects.
    homes.insert(std::ranges::find(villagers, PassangerType::Mouse) - villagers.begin());
  }
  EXPECT_THAT(homes, testing::ElementsAre(0, 1, 2));
}

TEST(Lost, TheLeverSetsThePaceButNeverStopsTheShip) {
  for (const auto& [push, pace] : {std::pair{0.0f, 0.5f}, {0.4f, 1.0f}, {-0.4f, 0.33f}}) {
    Game game({.scene = "levelLost", .ship = 3});
    const Vec2 knob = centreOf(*game.tagged("switcher").at(0));
    game.drag(knob, knob + Vec2{0, push});
    const float before = game.object("lane").position().x;
    game.wait(2);
    // The lane moves towards lower x. In these 2 s it covers 1, 2 or 0.66 times its speed value.
    EXPECT_NEAR(before - game.object("lane").position().x, 2 * pace * game.the<C_LostLane>().sceneData().m_speed, 0.01);
    EXPECT_NEAR(game.object("spray").localScale().x, 1 + pace / 2, 0.001);
  }
}

TEST(Lost, TheCubGreetsOnceHoweverOftenHeIsTapped) {
  Game game({.scene = "levelLost"});
  for (int taps = 0; taps < 3; ++taps) game.tap(centreOf(*game.tagged("Player").at(0)));
  EXPECT_EQ(game.timesHeard("Hello"), 1);
}

TEST(Lost, WhatIsDrawnInFrontOfTheCubTakesTheTap) {
  Game game({.scene = "levelLost"});
  const Vec2 cub = centreOf(*game.tagged("Player").at(0));
  Object& card = game.world().top().addChild("card", cub);
  card.add<Sprite>(nullptr, Layer::System);
  card.add<Collider>(Circle{0.3f});
  game.tap(cub);
  EXPECT_EQ(game.timesHeard("Hello"), 0);
  card.destroy();
  game.step();
  // Shows that the earlier silence came from the card and not from a tap that missed the cub.
  game.tap(cub);
  EXPECT_EQ(game.timesHeard("Hello"), 1);
}

TEST(Lost, TheVillageShowsTheFacesThatWereSeenFromTheSea) {
  Game game({.seed = 5, .scene = "levelLost"});
  const auto seen = faces(game.the<HousesPool>());
  // Without this, two lists of null pictures would pass as equal.
  ASSERT_THAT(seen, testing::Each(testing::NotNull()));
  ASSERT_TRUE(game.waitForScene("levelVillage", 40));
  EXPECT_EQ(faces(game.the<HousesPool>()), seen);
}

}  // namespace
}  // namespace tests
