#pragma once

#include "engine/platform/system_view.h"
#include "services/plugins/look.h"

namespace plugins {

/// A dialog, toast or advert. It lies over every scene until it is closed.
class View : public SystemView {
 public:
  View(Mode mode, ViewParts parts) : SystemView(mode), parts_(std::move(parts)) {}

  template <class Builder, class... Details>
  static View& open(const std::string& name, Mode mode, const Builder& build, const Details&... details) {
    World& world = World::current();
    Object& root = world.top().addChild(name);
    world.keepAcrossScenes(root);
    return root.add<View>(mode, build(root, details...));
  }

  /// Hears of a touch that began and ended on a button, by the button's place in the list.
  std::function<void(int button)> onTap;
  /// Runs `action` when the view has been open that long, whether or not the game is paused.
  void after(float seconds, std::function<void()> action);
  void close() { object().destroy(); }

 private:
  void onAwake() override { grow(); }
  void systemFrame(const Pointer& touch) override;
  void grow();
  void follow(const Pointer& touch);
  std::optional<int> buttonAt(Vec2 point) const;

  ViewParts parts_;
  float age_ = 0;  // seconds
  float dueAge_ = 0;
  std::function<void()> whenDue_;
  std::optional<int> pressed_;
};

}  // namespace plugins
