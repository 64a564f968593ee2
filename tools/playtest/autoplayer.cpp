/*
 * Plays by queueing gestures and feeding them to the world's input. act works on the front
 * gesture, and takeTurn refills the queue when it is empty. A modal view comes first, then the
 * ending celebration, then the player function of the current scene; these add their gestures
 * through a Turn.
 */
#include "playtest/autoplayer.h"

#include "engine/platform/system_view.h"
#include "playtest/players/players.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"
#include "shell/scene_table.h"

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
    // A balloon drifting over the back button is passed over, since a tap there would also hit the
    // button.
    if (std::ranges::any_of(balloon->world().physics().hitsAt(at), isBack)) continue;
    turn.tap(at);
    return turn.pause(kBetweenPops);
  }
}

/// The plugin's dialog or advert that takes every touch, if there is one.
const Object* modalView() {
  const Object* found = nullptr;
  World::current().systemViews().forEach([&found](const SystemView& view) {
    // With several modal views, the last one visited wins.
    if (view.isModal()) found = &view.object();
  });
  return found;
}

void dismiss(Turn& turn) {
  for (const char* name : {"advertClose", "dialogNo", "dialogLater"}) {
    if (const Object* button = turn.named(name)) return turn.tap(button->position());
  }
}

/// How the autoplayer plays each scene, one row a scene; where there is only watching to do, nothing.
struct ScenePlay {
  game::SceneType type;
  void (*play)(Turn&);
};

using enum game::C_Enums::SceneType;

constexpr std::array<ScenePlay, game::kSceneCount> kScenePlays{{
    {mainMenu, playMainMenu},
    {selectShip, playSelectShip},
    {levelSea, playSailing},
    {levelDrown, playLevelDrown},
    {levelCollect, playLevelCollect},
    {levelStorm, playLevelStorm},
    {levelLost, playSailing},
    {levelVillage, playLevelVillage},
    {levelFishing, playLevelFishing},
    {levelPirates, playLevelPirates},
    {levelTornado, playLevelTornado},
    {levelCrabs, playLevelCrabs},
    {levelSeahorse, playLevelSeahorse},
    {levelOctopus, playLevelOctopus},
    {talkStart, playTalkStart},
    {talkCollect, nullptr},
    {talkLost, playTalkLost},
    {talkFishing, nullptr},
    {talkSeahorse, nullptr},
    {talkSeahorseEnd, nullptr},
    {talkOctopus, nullptr},
    {talkOctopusEnd, nullptr},
    {talkEnd, playTalkEnd},
    {talkEndBox0, playTalkEndBox0},
    {talkEndBox1, playTalkEndBox1},
}};
static_assert(game::isInSceneOrder(kScenePlays), "one row a scene, in the order of the scene table");

void playScene(game::SceneType scene, Turn& turn) {
  // The row is found by position, which is why the table's order is asserted at compile time.
  if (const auto play = kScenePlays.at(indexOf(scene)).play) play(turn);
}

}  // namespace

void Autoplayer::act(World& world, float frameTime) {
  // takeTurn ends by queueing a pause, so the queue has a front even when there was nothing to
  // play.
  if (gestures_.empty()) takeTurn();
  Gesture& gesture = gestures_.front();
  // exchange returns the time before this frame, so the press falls on the gesture's first frame.
  const bool hasBegun = std::exchange(gesture.elapsed, gesture.elapsed + frameTime) > 0;
  if (gesture.touches && !hasBegun) return world.input().press(kFinger, gesture.from);
  if (gesture.touches && gesture.from != gesture.to && !gesture.hasArrived) {
    // Arrival is remembered so that the release waits for a later frame than the last move. With a
    // duration of 0.5 s and frames of 0.25 s, a drag presses, then moves to its end, then
    // releases.
    gesture.hasArrived = gesture.elapsed >= gesture.duration;
    return world.input().move(kFinger, lerp(gesture.from, gesture.to, gesture.elapsed / gesture.duration));
  }
  if (gesture.elapsed < gesture.duration) return;
  if (gesture.touches) world.input().release(kFinger);
  gestures_.pop_front();
}

void Autoplayer::letGo(World& world) {
  // Only the front gesture can have begun, so no later one can be holding the finger down.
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
  // Also queued when the scene reports a click and no player is asked, which spaces out the looks.
  gestures_.push_back({.duration = kGlance});
}

}  // namespace playtest
