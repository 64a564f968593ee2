#pragma once

#include "games/hazard/weather/clear_sky.h"
#include "games/hazard/weather/ship.h"
#include "stage/props/fleet.h"

// The scene data that Storm and Tornado share.

namespace stage {

inline constexpr float kWeatherHorizon = -0.16f;
/// For what hangs in the dark sky, behind the bank of cloud.
inline constexpr Sorting kUnderCloudBank{Layer::Sky, 12};

struct WeatherLook {
  std::string_view sky;
  std::string_view cloudBank;
  float wind;  // units a second at which the front waves slide left
  Vec2 sun;
  Vec2 rainbow;  // the middle of its foot
};

/// Bad weather laid over a fair day.
struct WeatherSea {
  Sprite& darkSky;
  Sprite& rays;
  std::vector<Renderer*> foul{};  // a scene adds its own to these two
  std::vector<Renderer*> fair{};
  std::vector<Renderer*> darkWaves{};
  std::vector<Renderer*> covered{};

  SunRaysData sunRays() const;
  ClearSkyData clearSky(Rain& rain, SunRays& shimmer) const;
};

WeatherSea addWeatherSea(Object& root, const WeatherLook& look);

/// `slant` is in degrees from straight down, and `rate` in streaks a second.
Particles& addRainfall(Object& root, float slant, float rate);

/// Adds the arrow to `hand`'s hint.
WeatherHelpData addSwipeHint(Object& root, const HintHandData& hand);

Fleet addWeatherFleet(Object& root);

struct Drift {
  float reach;  // units to each side
  float speed;  // units a second
};

WeatherShipData rigForWeather(const ShipData& ship, const Fleet& fleet, WeatherHelp& help, WeatherTilt& tilt,
                              Drift drift);

}  // namespace stage
