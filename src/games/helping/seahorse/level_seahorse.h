#pragma once

#include "games/helping/seahorse/engine.h"
#include "games/helping/seahorse/help.h"
#include "shell/scene_root.h"

namespace game {

struct LevelSeahorseData {
  C_SeahorsePoints& mc_SeahorsePoints;
  C_SeahorseMaterialsPool& mc_SeahorseMaterialsPool;
  C_SeahorseBathyscaphe& mc_SeahorseBathyscaphe;
  C_SeahorseHouse& mc_SeahorseHouse;
  C_SeahorseHelp& mc_SeahorseHelp;
  C_SeahorseEngine& mc_SeahorseEngine;
};

/// The seahorse's house lies in six pieces on the sea floor, and the bathyscaphe's claw builds it up again.
class C_LevelSeahorse : public Behaviour<LevelSeahorseData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
