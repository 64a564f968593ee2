#pragma once

#include "games/helping/lost/lane.h"
#include "games/helping/lost/passanger.h"
#include "shell/common/player.h"

namespace game {

using C_LostBear = Bear;

struct LostPlayerData {
  C_LostPassanger& mc_LostPassanger;
};

class C_LostPlayer : public Behaviour<LostPlayerData, GreetingPlayer> {
 public:
  enum class Character { bear, passanger };

  C_LostPlayer(LostPlayerData data, C_LostBear& bear, C_Box* box) : Behaviour(data, PlayerData{bear, box}) {}

  void f_ResetPlayer() override;
  void f_SetPlayer(PassangerType passanger, BoxType box);
  void f_SetHappy(Character character);

 private:
  Routine setPassangerHappy();
};

struct LevelLostData {
  C_LostLane& mc_LostLane;
  C_Speedo& mc_Speedo;
  C_LostShipsPool& mc_LostShipsPool;
  C_LostPlayer& mc_LostPlayer;
};

/// The ship carries the lost animal along the coast to its village, at the pace that the child sets.
class C_LevelLost : public Behaviour<LevelLostData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
