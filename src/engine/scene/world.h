#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/pointer_input.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Art;
class Clips;
class DrawList;
class Renderer;
class SoundSource;
class SystemView;
struct Clip;

/// One launch of an application, and everything in it. There is one world at a time.
class World {
 public:
  static constexpr float kLongestFrame = 0.1f;  // seconds

  struct Config {
    const Art& art;  // outlives the world, as do the clips
    const Clips& clips;
    Screen screen;
    std::uint64_t seed = 0;
    Application::Config application{};
    std::function<void(const Clip&)> onSoundStarted{};
  };

  explicit World(Config config);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// For class-wide operations, which have no object to ask.
  static World& current();

  void frame(float seconds);
  void draw(DrawList& list);

  /// The parent of all top-level objects.
  Object& top() { return *top_; }

  /// Scenes by build index. Loading takes place at the end of the frame (or now, between frames), and destroys every
  /// top-level object that is not kept.
  void defineScene(int buildIndex, std::function<void(Object& top)> build);
  void loadScene(int buildIndex);
  int loadedScene() const { return loadedScene_; }
  void keepAcrossScenes(Object& topLevelObject) { kept_.push_back(&topLevelObject); }

  /// Templates that code asks for by name. The instance is a top-level object of that name.
  void defineResource(const std::string& name, std::function<void(Object&)> furnish);
  Object& instantiateResource(const std::string& name);

  /// The launch's one `T`, made when first asked for. Class-wide state lives here and goes with the launch.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  /// Seconds of play since launch.
  double time() const { return time_; }
  float frameTime() const { return frameTime_; }
  /// While the host or a system view pauses the application, time and sound stand still.
  bool isPaused() const { return paused_; }
  void setPausedByHost(bool paused);

  const Art& art() const { return art_; }
  const Clips& clips() const { return clips_; }
  const Screen& screen() const { return screen_; }
  Application& application() { return application_; }
  PointerInput& input() { return input_; }
  /// The application's input lock, which is asked as each press is made, so that whatever takes a press can tell
  /// whether it was made under the lock (`Pointer::madeUnder`).
  void setInputLock(std::function<bool()> isLocked) { isInputLocked_ = std::move(isLocked); }
  const Pointer& pointer() const { return pointer_; }
  Random& random() { return random_; }
  /// For looks alone, so that retouching an effect does not change how a seed plays.
  Random& cosmeticRandom() { return cosmeticRandom_; }
  Physics& physics() { return physics_; }

  Roster<Renderer>& renderers() { return renderers_; }
  Roster<SoundSource>& soundSources() { return soundSources_; }
  Roster<SystemView>& systemViews() { return systemViews_; }
  /// A new number for a system view that shows.
  std::uint64_t numberView() { return ++viewsNumbered_; }

  /// Hears of every clip that begins to play.
  const std::function<void(const Clip&)> onSoundStarted;

 private:
  friend class Component;
  friend class Object;

  PressJudgement judgePress() const;
  /// The newest modal system view, which takes every touch; null if there is none.
  const SystemView* topModal() const;
  void routePointer(float seconds);
  void refreshPaused();
  void play();
  void startNewcomers();
  void tellContact(Collider& collider, Collider& other);
  void tidyUp();
  void freeDestroyed();

  const Art& art_;
  const Clips& clips_;
  Screen screen_;
  Application application_;
  std::function<bool()> isInputLocked_;
  PointerInput input_;
  Pointer pointer_;
  Random random_;
  Random cosmeticRandom_;

  double time_ = 0;
  float frameTime_ = 0;
  bool inFrame_ = false;
  bool pausedByHost_ = false;
  bool paused_ = false;

  Roster<Component> components_;
  Roster<Renderer> renderers_;
  Roster<SoundSource> soundSources_;
  Roster<SystemView> systemViews_;
  std::uint64_t viewsNumbered_ = 0;
  Physics physics_;

  std::map<int, std::function<void(Object&)>> scenes_;
  std::map<std::string, std::function<void(Object&)>> resources_;
  int loadedScene_ = -1;
  int wantedScene_ = -1;
  std::vector<const Object*> kept_;
  std::vector<Object*> destroyed_;

  // Freed from the bottom up: routines before the objects they use, objects before class-wide state.
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::unique_ptr<Object> top_;
  Scheduler scheduler_;
};

}  // namespace engine
