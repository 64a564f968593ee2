/*
 * Builds a night headland with a lighthouse and an opened box of fireworks. The fireworks are made
 * on the box first and shared by the house and by grandfather's component, which also takes the
 * house. The landing's help link is bound once that component exists, because the hint needs it,
 * and the scene root is added last from all these parts.
 */
#include "story/ending/fireworks/talk_end_box1.h"

#include "stage/props/controls.h"
#include "stage/scenes.h"
#include "stage/story/festoons.h"
#include "stage/story/fireworks.h"
#include "stage/story/landing.h"
#include "story/ending/fireworks/beacon.h"

namespace stage {
namespace {

void addLighthouse(Object& root) {
  // Both the beam and the glow hang on the tower at this point, so they keep to the lamp when the
  // tower is moved or scaled.
  constexpr Vec2 kLamp = px(-50, -496);
  Sprite& tower = addSprite(root, "hub/lighthouse", kBuildings, {.at = {0.89f, -0.43f}, .scale = 1.12f});
  tower.color = rgb(0xd4d4f4);
  Sprite& beam = addSprite(tower.object(), "hub/lighthouseBeam", {Layer::Sea, 100}, {.at = kLamp, .scale = 0.7f});
  beam.color.a = 0.7f;
  beam.object().add<Beacon>({.m_time = 11});
  addSprite(tower.object(), "fx/glow", {kBuildings.layer, kBuildings.order + 1}, {.at = kLamp, .scale = 2.2f}).color =
      rgb(0xfff3a0, 0.8f);
  // The second string starts at the tree where the first one ends, so the two read as a single
  // line of lights.
  addFairyLights(root, kFairyLights, {0.9f, 0.3f}, kNearTreeTop, 0.14f);
  addFairyLights(root, kFairyLights, kNearTreeTop, kFarTreeTop, 0.1f);
}

}  // namespace

SceneRoot& buildTalkEndBox1(Object& root) {
  addHeadland(root, Mood::night, {-0.24f, 0.1f}, rgb(0x94a0dc));
  addLighthouse(root);
  const Landing landing = addLanding<C_TalkEndBox1_ShipsPool>(root, "animal");

  const FinaleData box = addOpenedBox(root, "ending/fireworkBox");
  // The collider belongs to the opened box and is centred 0.2 above its origin, so it reaches
  // further up than down.
  addCollider(box.mh_objOpenedBox, "box", Box{.size = {0.66f, 0.66f}, .centre = {0, 0.2f}});
  auto& fireworks = addFireworks(root, box.mh_objOpenedBox);
  auto& house = root.add<C_TalkEndBox1_House>({fireworks}, box);

  auto& cub = landing.fleet.cub.object().add<C_TalkEndBox1_Bear>(cubSaying(landing, "ship/box1"));
  Speaker& grandfather = addGrandparent(root, "grandfather", "ending/said/fireworks");
  auto& animal =
      grandfather.object().add<C_TalkEndBox1_Animal>({fireworks}, GrandparentData{house}, landing.gift(), hopCurve());
  landing.help.bind(root.add<C_TalkEndBox1_Help>({house}, landing.hint(animal, 3.5f), addHand(root)));

  auto& player =
      root.add<C_TalkEndBox1_Player>({animal, landing.ships}, ScriptData{cub, grandfather, landing.fleet.box});
  // The link must be bound before this line follows it.
  return root.add<C_TalkEndBox1>({animal, house}, TalkSceneData{player, &landing.ships, &*landing.help});
}

}  // namespace stage
