/*
 * Drags the village's waiting animal to houses in a simulated game and reads the outcome from
 * positions, sounds and the celebration's state. The helpers look things up by tag when called, so
 * animal() needs a passenger not yet delivered: delivery takes the tag away. A wrong drop has to
 * end with the animal at rest on its seat, since the next round drags it from there.
 */
#include "games/helping/village/level_village.h"
#include "shell/celebration/ending_fx.h"
#include "support/game.h"

namespace tests {
namespace {

Vec2 animal(Game& game) { return centreOf(*game.tagged("passanger").at(0)); }
Vec2 house(Game& game, size_t number) { return centreOf(*game.tagged("villageHouse").at(number)); }

TEST(Village, AWrongHouseOrOpenWaterSendsThePassengerBackToItsSeatAndItsWish) {
  Game game({.scene = "levelVillage"});  // the mouse lives in house 1
  for (const Vec2 miss : {house(game, 0), house(game, 2), Vec2{0.5f, -0.9f}}) {
    const Vec2 seat = animal(game);
    game.drag(seat, miss);
    // This tap comes while the animal hops back. Three drags and three taps must add up to three
    // pick-ups, so a tap that took hold would show in the count.
    game.tap(seat);
    game.wait(1.1);
    EXPECT_THAT(game.object("objMouse").position(), IsNear(game.object("passangerSpot").position(), 0.001f));
    EXPECT_EQ(game.object("wish").localScale().x, 0);
    game.wait(2.1);
    EXPECT_EQ(game.object("wish").localScale().x, 1);
  }
  EXPECT_EQ(game.timesHeard("BoxPickUp"), 3) << "it cannot be grabbed in mid-hop";
  EXPECT_EQ(game.timesHeard("ThanksLost"), 0);
}

TEST(Village, EachHouseTakesItsOwnAnimalWhoSaysThanksBeforeTheCelebration) {
  using enum C_Enums::PassangerType;
  const AnimalTrio villagers{Rabbit, Cat, Elephant};
  for (size_t home = 0; home < kHouseCount; ++home) {
    SCOPED_TRACE(home);
    Game game({.width = 1024, .height = 768, .scene = "levelVillage"});
    C_GameScenes::f_SetVillagersArray(villagers);
    C_GameScenes::f_GetLevelVillage().f_GoToAnotherScene();
    C_GameScenes::f_GetLevelVillage().f_LoadLevel({ShipType::ship_0, BoxType::box_0, villagers[home], 0});

    game.drag(animal(game), house(game, home));
    // Thanks and celebration are awaited apart: the thanks must be heard while the ending effects
    // are still off.
    ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard("ThanksLost") == 1; }, 1.1));
    EXPECT_FALSE(C_GameScenes::f_GetEndingFX().f_GetState());
    ASSERT_TRUE(game.waitUntil([] { return C_GameScenes::f_GetEndingFX().f_GetState(); }, 3));

    const Skeleton& guest = game.the<C_VillagePassanger>().f_GetSkelAnimation();
    const Object& building = game.tagged("villageHouse").at(home)->object();
    EXPECT_TRUE(guest.isPlaying("happy"));
    EXPECT_THAT(guest.object().position(), IsNear(building.position(), 0.05f));
    EXPECT_GT(guest.sorting, building.find<Sprite>()->sorting);
    EXPECT_THAT(game.tagged("passanger"), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tests
