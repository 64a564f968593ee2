#include "story/ending/fireworks/talk_end_box1.h"

#include "stage/props/controls.h"
#include "stage/scenes.h"
#include "stage/story/landing.h"
#include "story/ending/fireworks/beacon.h"

namespace stage {
namespace {

constexpr int kVolleys = 8;
constexpr size_t kFireworkCount = 3 * kVolleys;  // so that no volley runs short
constexpr std::array kColors{rgb(0xff8a70), rgb(0xffee58), rgb(0x8cff9e), rgb(0x8cf4ff), rgb(0xff9cf0)};
constexpr std::array kFlipBooks{"ending/burst/petals", "ending/burst/stars"};
constexpr int kFramesInBook = 3;
constexpr Vec2 kBurstSize{0.59f};  // a full sky holds some twenty, which sets the scene's overdraw

// Fireworks pass behind everyone's faces.
constexpr Sorting kBursts{Layer::Background, 1};
constexpr Sorting kSparks{Layer::Background, 2};

void addLighthouse(Object& root) {
  constexpr Vec2 kLamp = px(-50, -496);
  Sprite& tower = addSprite(root, "hub/lighthouse", kBuildings, {.at = {0.89f, -0.43f}, .scale = 1.12f});
  tower.color = rgb(0xd4d4f4);
  Sprite& beam = addSprite(tower.object(), "hub/lighthouseBeam", {Layer::Sea, 100}, {.at = kLamp, .scale = 0.7f});
  beam.color.a = 0.7f;
  beam.object().add<Beacon>({.m_time = 11});
  addSprite(tower.object(), "fx/glow", {kBuildings.layer, kBuildings.order + 1}, {.at = kLamp, .scale = 2.2f}).color =
      rgb(0xfff3a0, 0.8f);
}

C_TalkEndBox1_BoxFirework& addFirework(Object& show, Object& launchPoint, size_t number) {
  const Color color = kColors[number % kColors.size()];
  std::vector<const Picture*> frames;
  for (int frame = 0; frame < kFramesInBook; ++frame) {
    frames.push_back(&picture(kFlipBooks[number % kFlipBooks.size()] + std::to_string(frame)));
  }
  Sprite& burst = addBlankSprite(show, "firework", kBursts);
  burst.area = Rect::around({}, kBurstSize);
  Object& firework = burst.object();
  auto& trail = firework.add<Particles>({.picture = picture("fx/sparkle"),
                                         .sorting = kSparks,
                                         .colors = {color, color, kWhite},
                                         .rate = 70,
                                         .life = {0.35f, 0.6f},
                                         .speed = {0.02f, 0.12f},
                                         .size = {0.7f, 1.1f},
                                         .endSize = 0.2f,
                                         .gravity = 0.3f});
  auto& sparks = firework.add<Particles>({.picture = picture("fx/sparkle"),
                                          .sorting = kSparks,
                                          .colors = {kWhite, rgb(0xfff3a8), color},
                                          .burst = 26,
                                          .life = {0.9f, 1.6f},
                                          .speed = {0.5f, 1.1f},
                                          .size = {0.45f, 0.8f},
                                          .endSize = 0.3f,
                                          .gravity = 0.2f,
                                          .drag = 2.4f});
  return firework.add<C_TalkEndBox1_BoxFirework>({.mh_objThisSprRend = burst,
                                                  .mh_objThisParticle = trail,
                                                  .mh_objSparks = sparks,
                                                  .mm_Firework = frames,
                                                  .m_color = color,
                                                  .mh_objFireworkPos = launchPoint});
}

C_TalkEndBox1_BoxFireworkPool& addFireworks(Object& root, Object& box) {
  Object& show = root.addChild("fireworks");
  Object& launchPoint = box.addChild("launchPoint", {0, 0.28f});
  std::vector<C_TalkEndBox1_BoxFirework*> fireworks;
  for (size_t i = 0; i < kFireworkCount; ++i) fireworks.push_back(&addFirework(show, launchPoint, i));
  return show.add<C_TalkEndBox1_BoxFireworkPool>(
      {.mmc_TalkEndBox1_BoxFirework = fireworks, .m_maxShoots = kVolleys, .m_time = 5});
}

}  // namespace

SceneRoot& buildTalkEndBox1(Object& root) {
  addHeadland(root, Mood::night, {-0.68f, 0.76f}, rgb(0x94a0dc));
  addLighthouse(root);
  const Landing landing = addLanding<C_TalkEndBox1_ShipsPool>(root, "animal");

  const FinaleData box = addOpenedBox(root, "ending/fireworkBox");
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
  return root.add<C_TalkEndBox1>({animal, house}, TalkSceneData{player, &landing.ships, &*landing.help});
}

}  // namespace stage
