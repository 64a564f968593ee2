/*
 * Drives a launch by hand or by autoplayer, one frame at a time. The pointer calls, waits and
 * autoplayer turns all go through step(), which hands the world to runFrame, so a replaced
 * runFrame sees every frame made here. The two drivers share the pointer: press() and release()
 * make the autoplayer let go first, and play() lifts this class's own finger.
 */
#include "playtest/session.h"

#include "engine/sound/sound_source.h"
#include "shell/game_scenes.h"
#include "shell/scene_table.h"

namespace playtest {
namespace {

constexpr PointerInput::Finger kFinger = 1;

// The callback keeps a reference to the list, so the list must outlive the launch and stay at its
// address.
app::Surroundings listenedTo(app::Surroundings surroundings, std::vector<Session::Sound>& sounds) {
  surroundings.onSoundStarted = [&sounds](const Clip& clip) { sounds.push_back({World::current().time(), &clip}); };
  return surroundings;
}

}  // namespace

Session::Session(const app::Assets& assets, const app::Options& options, app::Surroundings surroundings)
    : frameTime_(1.0f / static_cast<float>(options.fps)),
      launch_(assets, options, listenedTo(std::move(surroundings), sounds)) {
  autoplayer_.style.ship = static_cast<game::ShipType>(options.ship);
}

// Rounds to the nearest frame: at 60 fps, 0.02 s is 1 frame and 0.005 s is none. Callers count
// down from this, so a frame time changed on the way alters how long they last, not their frames.
long Session::framesIn(double seconds) const { return std::lround(seconds / frameTime_); }

void Session::step() {
  if (!world().application().isQuitting()) runFrame(world(), frameTime_);
}

void Session::wait(double seconds) {
  for (long left = framesIn(seconds); left > 0; --left) step();
}

void Session::press(Vec2 at) {
  autoplayer_.letGo(world());
  world().input().press(kFinger, world().screen().clampToView(at));
  step();
}

void Session::move(Vec2 to) {
  world().input().move(kFinger, world().screen().clampToView(to));
  step();
}

void Session::release() {
  autoplayer_.letGo(world());
  world().input().release(kFinger);
  step();
}

bool Session::play(double seconds) {
  world().input().release(kFinger);
  const std::string_view first = scene();
  for (long left = framesIn(seconds); left > 0 && scene() == first; --left) {
    if (launch_.isInGame()) autoplayer_.act(world(), frameTime_);
    step();
  }
  if (scene() == first) return false;
  autoplayer_.letGo(world());
  return true;
}

std::vector<std::string> Session::roots() const {
  std::vector<std::string> names;
  // Outside the game the list stays empty and no root is asked for.
  for (size_t i = 0; launch_.isInGame() && i < game::kSceneCount; ++i) {
    const Object& root = game::C_GameScenes::f_GetRoot(static_cast<game::SceneType>(i)).object();
    if (root.isActive()) names.push_back(root.name);
  }
  return names;
}

bool Session::isLocked() const { return launch_.isInGame() && game::C_GameScenes::f_GetIsClicked(); }

std::vector<std::string> Session::playing() {
  std::vector<std::string> names;
  world().soundSources().forEach([&names](const SoundSource& source) {
    for (const SoundSource::Voice& voice : source.voices()) names.push_back(voice.clip->name);
  });
  return names;
}

}  // namespace playtest
