#pragma once

#include "shell/audio/sounds.h"
#include "shell/common/scene_type.h"
#include "story/kit/story_ships.h"
#include "story/kit/talk_scene.h"

namespace game {

using C_TalkOctopus = TalkScene;
using C_TalkOctopusShip = MooredShip;
using C_TalkOctopusShipsPool = ShipsPoolOf<C_TalkOctopusShip>;
using C_TalkOctopusBear = TalkBear;

class C_TalkOctopusAnimal : public Speaker {
 public:
  explicit C_TalkOctopusAnimal(SpeakerData data) : Speaker(data, Role::other, "cry") {}

  void f_ResetAnimals() { f_Reset(); }
};

/// The octopus has lost its way, and the cub offers to take it home.
class C_TalkOctopusPlayer : public Script {
 public:
  using Script::Script;

 private:
  void f_PlayScenario(int) override {
    start("playScenario",
          askForHelp({Voice::TalkOctopus, "cry_talk"}, {Voice::BearTalkOctopus, "talk", 2}, SceneType::levelOctopus));
  }
};

}  // namespace game
