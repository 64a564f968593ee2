#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Something that the system lays over the application, such as a plugin's dialog. It gets its frames even while the
/// game is paused, when routines and `update` stand still.
class SystemView : public Component {
 public:
  enum class Mode {
    passive,     // the game plays on and sees every touch
    modal,       // the newest such view takes every touch
    fullScreen,  // modal, and the application is paused
  };

  explicit SystemView(Mode mode) : mode_(mode) {}

  bool isModal() const { return mode_ != Mode::passive; }
  bool pausesGame() const { return mode_ == Mode::fullScreen; }
  /// Its number from its last switch-on: never 0, and never the same as another's in one launch.
  std::uint64_t id() const { return id_; }

  virtual void systemFrame(const Pointer& touch) = 0;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Mode mode_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
