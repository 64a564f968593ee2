#pragma once

#include "shell/common/scene_type.h"
#include "story/ending/grandparent.h"
#include "story/kit/talk_scene.h"

namespace game {

struct EndingPlayerData {
  Grandparent& mc_Grandparent;
  EndingShipsPool& mc_ShipsPool;
};

/// In port the cub greets, and the grandparent asks for the box. Its delivery may cut the talk short.
class EndingPlayer : public Behaviour<EndingPlayerData, Script> {
 public:
  struct Dialogue {
    Line greeting;
    Line answer;
    bool isSilencedByDelivery;  // otherwise a line that has begun plays to its end
    std::string_view cheer;     // the grandparent's animation in the celebration
  };

  EndingPlayer(EndingPlayerData data, ScriptData speakers, Dialogue dialogue)
      : Behaviour(data, speakers), dialogue_(dialogue) {}

  void f_ResetPlayer() override;
  void f_EndLevel() override;

 private:
  void f_PlayScenario(int) override { start("playScenario_0", playScenario_0()); }

  Routine playScenario_0();
  Routine playScenario_1();
  Routine waitBox();

  Dialogue dialogue_;
};

struct EndingData {
  Grandparent& mc_Animal;
  Finale& mc_House;
};

/// The end of a voyage: the ship sails in, the child hands over the box and plays with what is inside.
class Ending : public Behaviour<EndingData, TalkScene> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
};

}  // namespace game
