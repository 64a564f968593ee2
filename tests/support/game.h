#pragma once

#include <gmock/gmock.h>

#include "playtest/session.h"
#include "shell/game_scenes.h"

namespace tests {

using namespace game;
using playtest::centreOf;

/// Loaded once for all the tests of a process.
const app::Assets& assets();

struct Logged {
  std::vector<std::string> log;    // warnings and errors
  std::vector<std::string> notes;  // the rest
};

/// The real game without a window: `Game game({.scene = "levelDrown", .ship = 2});`
class Game : public Logged, public playtest::Session {
 public:
  explicit Game(const app::Options& options, app::Surroundings surroundings = {});
  Game(const app::Assets& assets, const app::Options& options);

  void tap(Vec2 at);
  void drag(Vec2 from, Vec2 to);
  /// Steps until `condition` holds, and gives false if the time is up first.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds);
  [[nodiscard]] bool waitForScene(std::string_view name, double seconds);
  /// The same while the autoplayer plays.
  [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double seconds);
  /// Taps Back, and waits until the next scene is on and the lock is free.
  void goBack();
  /// Leaves the scene on show at once, and opens another as `--scene` would.
  void jumpTo(SceneType scene, ShipType ship = ShipType::ship_0, BoxType box = BoxType::box_0);

  double time() { return world().time(); }
  /// How often a clip whose name contains `part` has begun.
  int timesHeard(std::string_view part) const;
  bool isSounding(std::string_view part);

  /// The first object of that name that is on; null if there is none.
  Object* find(std::string_view name);
  /// The same, but it throws if there is none.
  Object& object(std::string_view name);
  /// The enabled colliders with that tag.
  std::vector<Collider*> tagged(std::string_view tag);
  /// The first component of a class in the scene on show.
  template <class T>
  T& the() {
    return *C_GameScenes::f_GetRoot(C_GameScenes::f_GetSceneType()).object().findAll<T>().at(0);
  }
};

/// A folder that is removed with the test.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  void write(const std::string& file, const std::string& text) const;
  std::string read(const std::string& file) const;

 private:
  std::string path_;
};

MATCHER_P2(IsNear, point, tolerance, "") { return distance2D(arg, point) <= tolerance; }

}  // namespace tests

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ')';
}

}  // namespace glm
