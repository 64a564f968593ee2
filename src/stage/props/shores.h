#pragma once

#include "stage/props/fleet.h"
#include "stage/props/sea.h"
#include "stage/props/story.h"

// The homes of the foxes and of the panda. Each is seen from near in its story scene, and from afar in its game.

namespace stage {

/// Where a shore and the ship lie in a story scene, and the sea around them.
inline constexpr Place kNearShore{.at = {-0.84f, -0.42f}};
inline constexpr Berth kNearBerth{.at = {0.54f, -0.64f}, .scale = 0.85f};
inline constexpr SeaLook kNearSea{.horizon = 0.02f, .waterline = kNearBerth.at.y, .sun = Vec2{0.38f, 0.7f}};

inline constexpr Sorting kOverCloudPicture{kInCloud.layer, kInCloud.order + 1};
inline constexpr Place kUnderTheFinger{.at = px(-22, -16), .scale = 0.85f};

/// The cub's cloud, with a hand in it that taps whatever is put at `kUnderTheFinger`.
SpeechCloud addTapCloud(const Bear& cub);

struct PicnicBeach {
  Object& beach;
  Skeleton& foxes;
  Skeleton& trashCan;
  Object& canMouth;
};

/// What lies on a shore is drawn here, in front of its scenery and of whoever lives there.
inline constexpr Sorting kOnShore{Layer::Background, 10};

/// `place` is the water's edge in front of the foxes. The beach ends to their right.
PicnicBeach addPicnicBeach(Object& root, Place place);

enum class Water { deep, shallow };

/// The pale ring in which a toy or a piece of rubbish floats. `front` must be nearer than the thing itself.
Object& addWash(Object& thing, Sorting front, Water water = Water::deep);

struct BambooJetty {
  Skeleton& panda;
  Sprite& bucket;
  Object& bucketMouth;
};

/// `place` is the water under the panda. The jetty ends to his right.
BambooJetty addBambooJetty(Object& root, Place place);

}  // namespace stage
