/*
 * Plays the closing talk of the octopus story: f_PlayScenario starts the thanks as a routine, and
 * f_EndLevel leaves the animal looping "happy". The cub is set up with "swim".
 */
#pragma once

#include "shell/audio/sounds.h"
#include "story/kit/talk_scene.h"

namespace game {

using C_TalkOctopusEnd = TalkScene;

class C_TalkOctopusEndBear : public TalkBear {
 public:
  explicit C_TalkOctopusEndBear(SpeakerData data) : TalkBear(data, "swim") {}
};

/// At home again, the octopus thanks the cub.
class C_TalkOctopusEndPlayer : public Script {
 public:
  using Script::Script;

  void f_EndLevel() override { animal().loop("happy"); }

 private:
  void f_PlayScenario(int) override { start("playScenario", thankAndCelebrate({Voice::ThanksOctopus, "thanks"})); }
};

}  // namespace game
