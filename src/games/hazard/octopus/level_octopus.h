#pragma once

#include "games/hazard/octopus/bear.h"
#include "shell/scene_root.h"

namespace game {

struct LevelOctopusData {
  C_OctopusRocksPool& mc_OctopusRocksPool;
  C_OctopusBear& mc_OctopusBear;
  C_OctopusHelp& mc_OctopusHelp;
};

/// The cub rides the octopus home along three lanes, and a tap steers them past the fish.
class C_LevelOctopus : public Behaviour<LevelOctopusData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
