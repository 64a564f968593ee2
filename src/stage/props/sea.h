#pragma once

#include <optional>

#include "stage/props/basics.h"

namespace stage {

/// Ends with its count, which is no mood but the size of every table of them.
enum class Mood { day, dusk, night, storm, count };

struct SeaLook {
  Mood mood = Mood::day;
  float horizon = -0.05f;
  float waterline = -0.6f;  // where the ship floats: the waves from here on are drawn in front of it
  float current = 0.04f;    // units a second at which the front waves slide left
  std::optional<Vec2> sun = Vec2{0.95f, 0.68f};  // the moon at night; neither in a storm
  float bottom = -1;                             // the waves reach down to here
};

/// The pieces of a sea, for scenes that tint or fade them.
struct Sea {
  Sprite& sky;
  std::vector<Sprite*> sun{};  // its glow and its disc
  std::vector<Sprite*> clouds{};
  std::vector<Sprite*> stars{};
  std::vector<Sprite*> waves{};  // far to near: the hills and the flat water, then the waves
};

/// Sky, sun, clouds, gulls, far hills and waves, filling the widest screen.
///
/// The hills are on `Layer::Far`. The flat water is `{Layer::Sea, 0}`, and the waves behind the ship are orders 10, 20
/// and so on; the waves in front are `{Layer::Water, 0}`, 10, 20 and so on. Put things that float in between.
Sea addSea(Object& root, const SeaLook& look);

/// The heights of the crests behind the ship, far to near: two, or more on a wide stretch of water.
std::vector<float> backWaveHeights(const SeaLook& look);

/// Shadows of fish that pass under the water behind the ship, around the height `y`.
void addShoals(Object& root, float y);

/// Twinkling stars over the sky above `horizon`.
std::vector<Sprite*> addStars(Object& parent, float horizon);

}  // namespace stage
