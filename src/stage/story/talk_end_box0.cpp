/*
 * Builds a dusk headland with a cottage whose round windows are spots for the crystals of an
 * opened box. The backdrop and the landing come first, then the house, because grandmother's
 * component, the help and the scene root all take a reference to it. The house collects the spots,
 * the crystals and the lights in lists that follow the two tables below. The landing's help starts
 * as a link: the house receives it early, and it is bound once grandmother's component, which the
 * hint needs, exists.
 */
#include "story/ending/crystals/talk_end_box0.h"

#include "stage/props/controls.h"
#include "stage/scenes.h"
#include "stage/story/festoons.h"
#include "stage/story/landing.h"

namespace stage {
namespace {

// The headland and the rainbow both read this. The rainbow takes only the x from it and stands at
// a height of its own, so moving the sun sideways moves the arc too.
constexpr Vec2 kSun{-0.22f, -0.01f};

struct Gem {
  const char* picture;
  Color glow;
  Vec2 seat;   // in the opened box
  float lean;  // degrees; a crystal leans twice as far as its seat
};

/// The cottage's round windows, each a spot for a crystal. Where two colliders overlap the later one wins, so the upper
/// ones come last.
constexpr std::array kWindows{px(-132, -150), px(132, -150), px(-76, -308), px(76, -308), px(0, -424)};

/// One for each window, back to front: with fewer the house could not be finished.
constexpr auto kGems = rowsOf<Gem, kWindows.size()>({
    {"ending/crystal_green", rgb(0x9dffb0), px(-76, -112), 14},
    {"ending/crystal_violet", rgb(0xe0b8ff), px(76, -112), -14},
    {"ending/crystal_pink", rgb(0xffb0d8), px(-40, -124), 7},
    {"ending/crystal_gold", rgb(0xfff08a), px(40, -124), -7},
    {"ending/crystal", rgb(0xa8f6ff), px(0, -128), 0},
});

// The glow and the twinkles hang on the crystal and go where it goes. The seat is handed over
// separately as the parent, so the component keeps hold of the place in the box. The glow curve
// starts and ends at 0 with its peak of 0.55 halfway, so one pass leaves the glow as it found it.
C_TalkEndBox0_Crystal& addCrystal(Object& box, const Gem& gem) {
  Object& seat = addObject(box, "seat", {.at = gem.seat, .angle = gem.lean});
  Sprite& crystal = addSprite(seat, gem.picture, kBoxBack);
  Sprite& glow = addSprite(crystal.object(), "ending/crystalGlow", {Layer::FrontalEnvironment, 9});
  glow.color = gem.glow;
  addTwinkles(glow.object(), {}, {0.3f, 0.3f});
  return crystal.object().add<C_TalkEndBox0_Crystal>(
      {.mh_objThisSprRend = crystal,
       .mh_objGlowingSprRend = glow,
       .mh_objParentTransf = seat,
       .mh_collider = addCollider(crystal.object(), "crystal", Box{.size = {0.3f, 0.5f}, .centre = {0, -0.06f}}),
       .mh_GlowingAnimCurve = Curve::eased({{0, 0}, {0.5f, 0.55f}, {1, 0}}),
       .m_glideRate = 8});
}

// The number is an index into kWindows and is also stored in the component, so a spot's number,
// its window and its position in the house's list agree. A number past the last window makes at()
// throw.
C_TalkEndBox0_CrystalPoint& addSpot(Object& cottage, size_t number) {
  Sprite& circle = addSprite(cottage, "ending/spot", {Layer::Background, -2}, {.at = kWindows.at(number)});
  // It reaches upwards, for the child who puts the finger on the circle and not the crystal.
  const Box reach{.size = {0.4f, 0.64f}, .centre = {0, 0.11f}};
  // A height of 0.64 around a centre of 0.11 runs from -0.21 to 0.43, about twice as far up as
  // down.
  return circle.object().add<C_TalkEndBox0_CrystalPoint>(
      {.mh_objCircleSprRend = circle,
       .mh_collider = addCollider(circle.object(), "crystalPoint", reach),
       .m_pointNumber = number});
}

/// Up one side of the roof, down the other, and on through the garden.
Cascade& addGardenLights(Object& root) {
  // Five hooks carry four strings: left eave to ridge, ridge to right eave, eave to near tree,
  // near tree to far tree. The sag below is chosen by position, so a hook put in among the first
  // three shifts which strings count as eaves.
  const std::array hooks{kCottage + px(-282, -240), kCottage + px(0, -580), kCottage + px(282, -240), kNearTreeTop,
                         kFarTreeTop};
  std::vector<Object*> lights;
  // Starts at 1 because each string hangs between a hook and the one before it. Strings 1 and 2
  // sag by 0.035, strings 3 and 4 by 0.08.
  for (size_t i = 1; i < hooks.size(); ++i) {
    const float sag = i <= 2 ? 0.035f : 0.08f;  // the eaves' own curve, then slack
    std::ranges::copy(addFairyLights(root, kFairyLights, hooks[i - 1], hooks[i], sag), std::back_inserter(lights));
  }
  // The list is moved into the cascade, so it must not be read after this call.
  return addCascade(root, std::move(lights), {Layer::Background, 0}, 2);
}

// The lit windows are made in the order of kWindows, so entry i lies at the same place as spot i.
// Their order of -3 keeps them behind the spots' circles at -2.
HouseLights& addLights(Object& root, Sprite& walls) {
  std::vector<Sprite*> windows;
  for (const Vec2 at : kWindows) {
    windows.push_back(&addSprite(walls.object(), "ending/litWindow", {Layer::Background, -3}, {.at = at}));
  }
  return walls.object().add<HouseLights>({.mh_objWallsSprRend = walls,
                                          .mmh_objLightsSprRend = windows,
                                          .mh_objSparks = addSparks(root, {}, {0, 360}),
                                          .mmc_Rainbow = addRainbow(root, {kSun.x, -0.16f}, 1.08f),
                                          .mc_FairyLights = addGardenLights(root),
                                          .m_unlitColor = rgb(0xa898d2),
                                          .m_time = 0.6f});
}

C_TalkEndBox0_House& addHouse(Object& root, const Landing& landing) {
  Sprite& walls = addSprite(root, "ending/cottage", kBuildings, {.at = kCottage});
  Object& cottage = walls.object();
  // One order below the walls, so the foot of the smoke is hidden behind the house.
  addSmoke(cottage, px(160, -520), {kBuildings.layer, kBuildings.order - 1}, rgb(0xffe9f0, 0.55f));
  HouseLights& lights = addLights(root, walls);

  // The loop must count upwards: the top window is number 4, so its collider is made last and wins
  // where it overlaps the ones below.
  std::vector<C_TalkEndBox0_CrystalPoint*> spots;
  for (size_t i = 0; i < kWindows.size(); ++i) spots.push_back(&addSpot(cottage, i));

  const FinaleData box = addOpenedBox(root, "ending/crystalBox");
  std::vector<C_TalkEndBox0_Crystal*> crystals;
  for (const Gem& gem : kGems) crystals.push_back(&addCrystal(box.mh_objOpenedBox, gem));

  // The help link is still unbound at this point. It may be stored here but not followed until the
  // scene builder has bound it.
  return cottage.add<C_TalkEndBox0_House>({.mmc_TalkEndBox0_CrystalPoint = spots,
                                           .mmc_TalkEndBox0_Crystal = crystals,
                                           .mc_Lights = lights,
                                           .mc_TalkEndBox0_Help = landing.help},
                                          box);
}

}  // namespace

SceneRoot& buildTalkEndBox0(Object& root) {
  addHeadland(root, Mood::dusk, kSun, rgb(0xf0d0dc));
  const Landing landing = addLanding<C_TalkEndBox0_ShipsPool>(root, "animal");
  auto& house = addHouse(root, landing);

  auto& cub = landing.fleet.cub.object().add<C_TalkEndBox0_Bear>(cubSaying(landing, "ship/box0"));
  Speaker& grandmother = addGrandparent(root, "grandmother", "ending/said/crystals");
  // Sits on grandmother's own object beside her Speaker: the script below talks through the
  // Speaker, while the scene, the player and the hint use this component.
  auto& animal = grandmother.object().add<C_TalkEndBox0_Animal>({house}, landing.gift(), hopCurve());
  landing.help.bind(root.add<C_TalkEndBox0_Help>({house}, landing.hint(animal, 5), addHand(root)));

  auto& player =
      root.add<C_TalkEndBox0_Player>({animal, landing.ships}, ScriptData{cub, grandmother, landing.fleet.box});
  // Dereferencing the link gives the help itself, which works only after the bind above.
  return root.add<C_TalkEndBox0>({animal, house}, TalkSceneData{player, &landing.ships, &*landing.help});
}

}  // namespace stage
