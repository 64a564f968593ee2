/*
 * Drives a real game session from a test. Gestures are built from press, move and release, and
 * waiting means stepping frames until a condition holds or a budget of game time is spent. Log
 * lines go to the Logged base as they are written. Lookups walk the object tree anew on each call,
 * so they show what is active at that moment.
 */
#include "support/game.h"

#include <fstream>

#include "shell/audio/audio.h"

namespace tests {

const app::Assets& assets() {
  static const app::Assets loaded(app::Assets::locate());
  return loaded;
}

namespace {

// The sink keeps a reference to `lines`, which must outlive the session. Game names Logged before
// Session among its bases, so the vectors exist before the session is built and go after it.
app::Surroundings loggingTo(Logged& lines, app::Surroundings surroundings) {
  surroundings.logSink = [&lines](Log::Level level, const std::string& line) {
    (level == Log::Level::info ? lines.notes : lines.log).push_back(line);
  };
  return surroundings;
}

}  // namespace

Game::Game(const app::Options& options, app::Surroundings surroundings)
    : Session(assets(), options, loggingTo(*this, std::move(surroundings))) {}

Game::Game(const app::Assets& assets, const app::Options& options) : Session(assets, options, loggingTo(*this, {})) {}

void Game::tap(Vec2 at) {
  press(at);
  release();
}

void Game::drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 10;
  press(from);
  // The press already stands at `from`, so the moves start at a tenth of the way, and the tenth
  // lands exactly on `to`.
  for (int i = 1; i <= kSteps; ++i) move(lerp(from, to, static_cast<float>(i) / kSteps));
  release();
}

bool Game::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame. A
  // budget of 0 still allows one step, since 0 is not greater than 0.
  for (double waited = 0; !condition(); waited += frameTime()) {
    if (waited > seconds) return false;
    step();
  }
  return true;
}

bool Game::waitForScene(std::string_view name, double seconds) {
  return waitUntil([&] { return scene() == name; }, seconds);
}

bool Game::playUntil(const std::function<bool()>& condition, double seconds) {
  for (double played = 0; !condition(); played += frameTime()) {
    if (played > seconds) return false;
    play(frameTime());
  }
  return true;
}

void Game::goBack() {
  constexpr double kLongestChange = 5;  // seconds
  release();
  EXPECT_TRUE(waitUntil([this] { return !isLocked(); }, kLongestChange));
  const std::string_view left = scene();
  tap(object("buttonBack").position());
  EXPECT_TRUE(waitUntil([&] { return scene() != left && !isLocked(); }, kLongestChange));
}

void Game::jumpTo(SceneType next, ShipType ship, BoxType box) {
  C_GameScenes::f_GetRoot(C_GameScenes::f_GetSceneType()).f_GoToAnotherScene();
  C_Audio::f_SilenceScene();
  C_Audio::f_StopAllMusicBG();
  C_GameScenes::f_StartAt({next, ship, box});
}

int Game::timesHeard(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(sounds, [part](const Sound& sound) { return sound.clip->name.find(part) != part.npos; }));
}

bool Game::isSounding(std::string_view part) {
  return std::ranges::any_of(playing(), [part](const std::string& name) { return name.find(part) != part.npos; });
}

Object* Game::find(std::string_view name) {
  const Object* found = nullptr;
  world().top().forEachBelow([&](const Object& candidate) {
    // The walk goes on after a match, so `!found` is what keeps the first one.
    if (!found && candidate.isActive() && candidate.name == name) found = &candidate;
  });
  return const_cast<Object*>(found);
}

Object& Game::object(std::string_view name) {
  if (Object* found = find(name)) return *found;
  throw std::out_of_range("no object called " + std::string(name) + " is on");
}

std::vector<Collider*> Game::tagged(std::string_view tag) {
  std::vector<Collider*> found;
  world().top().forEachBelow([&](const Object& candidate) {
    Collider* collider = candidate.tag == tag ? candidate.find<Collider>() : nullptr;
    if (collider && collider->isActive()) found.push_back(collider);
  });
  return found;
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "cub-ahoy-XXXXXX") {
  // mkdtemp overwrites the six X's in the string's own buffer, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

// Symbolic links in the folder are removed themselves and not followed, so what they point to
// stays.
TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

void TempFolder::write(const std::string& file, const std::string& text) const {
  std::ofstream(path_ + "/" + file) << text;
}

std::string TempFolder::read(const std::string& file) const {
  std::ostringstream text;
  // A file that cannot be opened gives an empty string.
  text << std::ifstream(path_ + "/" + file).rdbuf();
  return text.str();
}

}  // namespace tests
