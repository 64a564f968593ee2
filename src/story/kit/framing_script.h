#pragma once

#include "shell/common/scene_type.h"
#include "shell/common/ships_pool.h"
#include "story/kit/script.h"
#include "story/kit/story_ships.h"

namespace game {

struct FramingScriptData {
  ShipsPoolOf<SailOutShip>& mc_ShipsPool;
};

/// The script of a scene that is entered twice: before its game, and after it, when the ship sails back to the hub.
class FramingScript : public Behaviour<FramingScriptData, Script> {
 public:
  using Behaviour::Behaviour;

  static constexpr SailOutShip::Destination kBackToHub{SceneType::levelSea, false};

 protected:
  static constexpr int kBeforeGame = 0;  // values of `_levelStep`
  static constexpr int kAfterGame = 1;

  virtual Routine playScenarioStart() = 0;
  virtual Routine playScenarioEnd() = 0;

  /// The cub says goodbye, the animal loops `wave`, and the ship sets off.
  Routine sailAway(std::string_view wave);

 private:
  void f_PlayScenario(int _levelStep) override;
};

}  // namespace game
