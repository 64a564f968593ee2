#include "playtest/autoplayer.h"

#include "engine/platform/system_view.h"
#include "playtest/players/players.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"

namespace playtest {
namespace {

using game::C_GameScenes;

constexpr PointerInput::Finger kFinger = 0;
constexpr float kGlance = 0.1f;  // seconds between two looks at the scene

void popBalloon(Turn& turn) {
  constexpr float kBetweenPops = 0.7f;  // seconds
  for (const Collider* balloon : turn.touchable("balloon")) {
    const Vec2 at = centreOf(*balloon);
    const auto isBack = [](const Collider* hit) { return hit->object().name == "buttonBack"; };
    if (std::ranges::any_of(balloon->world().physics().hitsAt(at), isBack)) continue;
    turn.tap(at);
    return turn.pause(kBetweenPops);
  }
}

/// The plugin's dialog or advert that takes every touch, if there is one.
const Object* modalView() {
  const Object* found = nullptr;
  World::current().systemViews().forEach([&found](const SystemView& view) {
    if (view.isModal()) found = &view.object();
  });
  return found;
}

void dismiss(Turn& turn) {
  for (const char* name : {"advertClose", "dialogNo", "dialogLater"}) {
    if (const Object* button = turn.named(name)) return turn.tap(button->position());
  }
}

void playScene(game::SceneType scene, Turn& turn) {
  using enum game::C_Enums::SceneType;
  switch (scene) {
    case levelSea:
    case levelLost: return playSailing(turn);
    case mainMenu: return playMainMenu(turn);
    case selectShip: return playSelectShip(turn);
    case levelDrown: return playLevelDrown(turn);
    case levelCollect: return playLevelCollect(turn);
    case levelStorm: return playLevelStorm(turn);
    case levelVillage: return playLevelVillage(turn);
    case levelFishing: return playLevelFishing(turn);
    case levelPirates: return playLevelPirates(turn);
    case levelTornado: return playLevelTornado(turn);
    case levelCrabs: return playLevelCrabs(turn);
    case levelSeahorse: return playLevelSeahorse(turn);
    case levelOctopus: return playLevelOctopus(turn);
    case talkStart: return playTalkStart(turn);
    case talkLost: return playTalkLost(turn);
    case talkEnd: return playTalkEnd(turn);
    case talkEndBox0: return playTalkEndBox0(turn);
    case talkEndBox1: return playTalkEndBox1(turn);
    default: return;  // there is only watching to do
  }
}

}  // namespace

void Autoplayer::act(World& world, float frameTime) {
  if (gestures_.empty()) takeTurn();
  Gesture& gesture = gestures_.front();
  const bool hasBegun = std::exchange(gesture.elapsed, gesture.elapsed + frameTime) > 0;
  if (gesture.touches && !hasBegun) return world.input().press(kFinger, gesture.from);
  if (gesture.touches && gesture.from != gesture.to && !gesture.hasArrived) {
    gesture.hasArrived = gesture.elapsed >= gesture.duration;
    return world.input().move(kFinger, lerp(gesture.from, gesture.to, gesture.elapsed / gesture.duration));
  }
  if (gesture.elapsed < gesture.duration) return;
  if (gesture.touches) world.input().release(kFinger);
  gestures_.pop_front();
}

void Autoplayer::letGo(World& world) {
  if (!gestures_.empty() && gestures_.front().touches) world.input().release(kFinger);
  gestures_.clear();
}

void Autoplayer::takeTurn() {
  if (const Object* view = modalView()) {
    Turn turn(*view, style, gestures_);
    dismiss(turn);
  } else if (!C_GameScenes::f_GetIsClicked()) {
    game::C_EndingFX& celebration = C_GameScenes::f_GetEndingFX();
    const game::SceneType scene = C_GameScenes::f_GetSceneType();
    Turn turn(celebration.f_GetState() ? celebration.object() : C_GameScenes::f_GetRoot(scene).object(), style,
              gestures_);
    celebration.f_GetState() ? popBalloon(turn) : playScene(scene, turn);
  }
  gestures_.push_back({.duration = kGlance});
}

}  // namespace playtest
