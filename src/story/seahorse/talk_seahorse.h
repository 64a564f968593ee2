#pragma once

#include "shell/audio/sounds.h"
#include "shell/common/scene_type.h"
#include "story/kit/story_ships.h"
#include "story/kit/talk_scene.h"

// Before the game: the seahorse cries over its broken house, and the cub promises to mend it.

namespace game {

using C_TalkSeahorse = TalkScene;
using C_TalkSeahorseShip = MooredShip;
using C_TalkSeahorseShipsPool = ShipsPoolOf<C_TalkSeahorseShip>;
using C_TalkSeahorseBear = TalkBear;

class C_TalkSeahorseAnimal : public Speaker {
 public:
  explicit C_TalkSeahorseAnimal(SpeakerData data) : Speaker(data, Role::other, "cry") {}

  void f_ResetAnimals() { f_Reset(); }
};

class C_TalkSeahorsePlayer : public Script {
 public:
  using Script::Script;

 private:
  void f_PlayScenario(int) override {
    start("playScenario",
          askForHelp({Voice::TalkSeahorse, "cry_talk", 2}, {Voice::BearTalkSeahorse}, SceneType::levelSeahorse));
  }
};

}  // namespace game
