#pragma once

#include <string_view>
#include <utility>

#include "engine/math/random.h"
#include "engine/physics/hits.h"
#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class World;

/// A piece of behaviour or appearance on an object, which owns it. It has its object only after its constructor.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  World& world() const;

  void setEnabled(bool enabled);
  /// Enabled, on an object that is on.
  bool isActive() const;

  /// Runs `routine` up to its first wait, unless this component is off. `name` must be a literal.
  void start(std::string_view name, Routine routine);
  /// Stops every routine of that name.
  void stop(std::string_view name);
  void stopAll();
  bool isRunning(std::string_view name) const;

 protected:
  /// Once, when it first becomes active.
  virtual void onAwake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Once, at the start of its first frame.
  virtual void onStart() {}
  virtual void update() {}
  /// After the routines: for clocks and poses that others only read.
  virtual void lateUpdate() {}
  /// A collider on this object has begun to touch `other`.
  virtual void onTrigger(Collider& /*other*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}

  /// Seconds since the last frame.
  float frameTime() const;
  const Pointer& pointer() const;
  const Screen& screen() const;
  Random& random() const;
  /// The enabled colliders at a point, or within `radius` of it.
  Hits hitsAt(Vec2 point, float radius = 0) const;
  /// Whether a collider of this object is what is drawn in front at `point`, which then takes a touch there.
  bool isInFrontAt(Vec2 point) const;

 private:
  friend class Object;
  friend class World;

  /// Tells the component if it has come on or gone off since it last heard.
  void catchUp();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool heardOn_ = false;
  bool awake_ = false;
  bool started_ = false;
};

/// A component whose links and tuning values come from the scene data, as the fields of `SceneData`. Further
/// constructor arguments go to `Base`.
template <class SceneData, class Base = Component>
class Behaviour : public Base, protected SceneData {
 public:
  using Data = SceneData;

  template <class... BaseArguments>
  explicit Behaviour(SceneData data, BaseArguments&&... baseArguments)
      : Base(std::forward<BaseArguments>(baseArguments)...), SceneData(std::move(data)) {}

  const SceneData& sceneData() const { return *this; }
};

}  // namespace engine
