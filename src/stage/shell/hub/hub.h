#pragma once

#include "shell/voyage/lanes.h"
#include "stage/props/sea.h"

// The pieces that the hub is put together from. The menu borrows some of them.

namespace stage {

inline constexpr SeaLook kHubSea{.horizon = 0.12f, .waterline = -0.6f, .current = 0.07f, .sun = Vec2{1.02f, 0.7f}};

/// The sea, which passes with `lanes`, and the dusk that waits behind its sky.
C_NightSky& addHubSky(Object& root, const Object& lanes);
/// `at` is on its waterline. It lights up as the day's sky fades.
void addLighthouse(Object& parent, Vec2 at);
/// A dolphin that is seen only when it leaps, which it does every `period` seconds.
void addLeapingDolphin(Object& parent, Sorting sorting, Place place, int period);

/// Scenery that takes no taps. A rainbow's foot is the horizon, and a shoal swims in the wave in front of the ship.
Sprite& addRainbow(Object& parent, Place place);
Sprite& addAirBalloon(Object& parent, Place place);
Sprite& addYacht(Object& parent, Place place);
void addShoal(Object& parent, Vec2 at);
/// Light that twinkles on the far water.
void addGlints(Object& parent, float horizon);

struct FarSights {
  std::vector<Sprite*> inTheSky;
  std::vector<Sprite*> onTheWater{};
};

/// What passes slowly in the distance during a voyage, so that no two legs look alike.
FarSights addFarSights(Object& root, const Object& lanes);

/// An island with whoever lives on it, who only idles.
Skeleton& addIsland(Object& parent, size_t number, Place place);

/// Each of these holds the scenery of a whole leg.
std::vector<Template<Object>> islandTemplates();
std::vector<Template<Object>> animalTemplates();

/// By `StopType`. The trouble lies within 0.41 units of the origin, which is all that a 4:3 screen shows of it.
std::array<Template<C_SeaGameType>, kStopCount> markerTemplates();

}  // namespace stage
