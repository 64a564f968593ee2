/*
 * Puts the main menu together: a sea with drifting islands, the title, the buttons and the fleet
 * with its passengers. `buildMainMenu` adds the scenery first and the fleet before the player and
 * the ships pool, which are both made from it, and finally gives the root its `C_MainMenu`.
 */
#include "shell/menus/main_menu.h"

#include "stage/props/controls.h"
#include "stage/props/fleet.h"
#include "stage/scenes.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

using enum C_Enums::Button;

// Shared by the sea and the fleet's berth, so that the ship stays afloat if the level is changed.
constexpr float kWaterline = -0.74f;

void addScenery(Object& root) {
  constexpr float kPeriod = 6.4f;  // wider than the widest screen and an island
  addSea(root, {.horizon = -0.08f, .waterline = kWaterline, .current = 0.22f, .sun = Vec2{1.1f, 0.2f}});
  // The sea, the rainbow and the glints all use a horizon of -0.08, and have to be moved together.
  addRainbow(root, {.at = {-0.5f, -0.08f}, .scale = 0.9f});
  addAirBalloon(root, {.at = {1.62f, 0.2f}, .scale = 0.8f});
  addGlints(root, -0.08f);
  Object& islands = addScroller(root, "islands", kPeriod, 0.05f);
  // The islands are laid out twice, a period apart, so a jump of one period shows the same view:
  // the first is at -1.75 and again at 4.65.
  for (const float shift : {0.0f, kPeriod}) {
    addIsland(islands, 3, {.at = {shift - 1.75f, -0.19f}, .scale = 0.65f});
    addIsland(islands, 0, {.at = {shift + 0.55f, -0.19f}, .scale = 0.7f});
    addYacht(islands, {.at = {shift + 1.35f, -0.12f}, .scale = 0.7f});
    addIsland(islands, 4, {.at = {shift + 2.2f, -0.19f}, .scale = 0.65f});
  }
  addShoal(addSway(root, 0.06f, 4), {-0.7f, -0.86f});
  addLeapingDolphin(root, {Layer::Sea, 25}, {.at = {1.45f, -0.66f}, .scale = 0.8f}, 9);
}

// All passengers are built at one place, in the order of `PassangerType`.
Object& addAnimals(Object& parent) {
  Object& passanger = parent.addChild("animals");
  std::vector<Object*> animals;
  for (size_t i = 0; i < kPassangerCount; ++i) {
    animals.push_back(&addRig(passanger, rigOf(static_cast<PassangerType>(i)), Layer::Passanger).object());
  }
  return passanger.add<C_MainMenuAnimals>({.mmh_objAnimals = animals}).object();
}

void addPlayButton(Object& root) {
  // The outer object holds the place and the scale of 1.2, so the pulse can change the inner one's
  // scale freely.
  Object& pulse = addObject(root, "play", {.at = {0.7f, -0.54f}, .scale = 1.2f}).addChild("pulse");
  // The curve ends at the value it starts from, so it can repeat without a jump.
  pulse.add<C_TalkCloudScale>(
      {.m_animCurve = Curve::eased({{0, 0}, {0.5f, 1}, {1, 0}}), .m_time = 1.2f, .m_isMoveless = true});
  addButton(pulse, Play, {});
}

/// Small and in the top corners, where a hand that goes for Play does not stray. Returns Rate.
Object& addGrownUpsButtons(Object& root) {
  Object& left = addEdge(root, -1);
  addButton(addEdge(root, 1), Exit, {-0.18f, 0.82f});
  addButton(left, Zirk, {0.18f, 0.82f});
  return addButton(left, Rate, {0.18f, 0.49f});
}

}  // namespace

SceneRoot& buildMainMenu(Object& root) {
  addScenery(root);
  addSprite(addBob(root, 0.012f, 2), "menu/title", Layer::UI, {.at = {0, 0.66f}});
  addPlayButton(root);
  const Fleet fleet = addFleet(root, {.at = {-0.52f, kWaterline}, .scale = 0.92f});
  // Fields in braces are evaluated in order: the player, then the pool with its animals, then the
  // corner buttons.
  return root.add<C_MainMenu>(
      {.mc_MainMenuPlayer = fleet.home.add<C_MainMenuPlayer>({.mc_Bear = fleet.cub, .mc_Box = fleet.box}, "bye"),
       .mc_MainmenuShipsPool = addShipsPool<C_MainMenuShipsPool>(fleet, &addAnimals(fleet.home)),
       .mh_buttonRate = addGrownUpsButtons(root)});
}

}  // namespace stage
