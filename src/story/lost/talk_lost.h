#pragma once

#include "story/kit/talk_scene.h"
#include "story/lost/animal.h"

namespace game {

/// An animal is lost on a little island. The child drags it onto the ship, which sails off to find its home.
using C_TalkLost = TalkScene;
using C_TalkLostBear = TalkBear;

struct TalkLostPlayerData {
  C_TalkLostAnimal& mc_TalkLostAnimal;
};

/// The dialogue, which the child may cut short at any moment by picking the animal up.
class C_TalkLostPlayer : public Behaviour<TalkLostPlayerData, Script> {
 public:
  using Behaviour::Behaviour;

  void f_ResetPlayer() override;
  void f_SetPlayer(const SceneArgs& args) override;

 private:
  void f_PlayScenario(int _levelStep) override;

  Routine playScenario_0();
  Routine waitPassanger();
};

}  // namespace game
