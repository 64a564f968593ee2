#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace playtest {

/// An active object with a picture, a rig or an enabled collider.
struct Sight {
  std::string name;
  std::string tag;
  engine::Vec2 position;
  float rotation;  // degrees about z
  engine::Vec2 scale;
  float alpha = 1;
  bool visible = false;
  std::string picture{};  // or rig
  std::string animation{};
  std::string text{};
  std::optional<engine::Rect> touch{};
  std::optional<engine::Rect> bounds{};  // of what is drawn, picture or rig
};

std::vector<Sight> look(engine::World& world);

}  // namespace playtest
