#pragma once

#include "story/kit/talk_scene.h"
#include "story/start/mom_bear.h"

namespace game {

using C_TalkStartBear = TalkBear;

struct TalkStartData {
  C_TalkStartMomBear& mc_TalkStartMomBear;
};

/// Mother asks, the cub answers, and both wave once the parcel is aboard, which may cut the talk short.
class C_TalkStartPlayer : public Behaviour<TalkStartData, Script> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_PlayScenario(int _levelStep) override;

  Routine playScenario_0();
  Routine waitBox();
  /// The farewell.
  void playScenario_2();
};

/// The start of every voyage: mother gives the cub a present to take to a grandparent.
class C_TalkStart : public Behaviour<TalkStartData, TalkScene> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
