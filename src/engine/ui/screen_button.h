#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {

/// Calls `onClick` when a touch begins and ends on a collider of its object.
class ScreenButton : public Component {
 public:
  explicit ScreenButton(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

 protected:
  void onEnable() override { armed_ = false; }
  void update() override;

 private:
  bool isUnderPointer() const;

  std::function<void()> onClick_;
  bool armed_ = false;
};

}  // namespace engine
