#pragma once

#include "games/hazard/weather/clear_sky.h"
#include "games/hazard/weather/help.h"
#include "games/hazard/weather/swipe.h"
#include "shell/common/player.h"
#include "shell/common/ships_pool.h"
#include "shell/scene_root.h"

namespace game {

class WeatherPlayer : public Player {
 public:
  explicit WeatherPlayer(PlayerData data) : Player(data, "storm_idle") {}
};

struct WeatherLevelData {
  WeatherPlayer& mc_Player;
  ShipsPool& mc_ShipsPool;
  Rain& mc_Rain;
  ClearSky& mc_ClearSky;
  SunRays& mc_SunRays;
  WeatherHelp& mc_Help;
};

/// The root of a game in which the child swipes the ship back to the middle until the sky clears.
class WeatherLevel : public Behaviour<WeatherLevelData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 protected:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_Player.f_EndLevel(); }

  Swipe swipe_;
};

}  // namespace game
