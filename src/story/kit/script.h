#pragma once

#include "shell/scene_root.h"
#include "story/kit/speaker.h"

namespace game {

struct ScriptData {
  TalkBear& mc_Bear;
  Speaker& mc_Animal;       // whoever the cub is talking to
  C_Box* mc_Box = nullptr;  // the gift box on deck, if there is one
};

/// A story scene's dialogue, written as routines.
class Script : public Behaviour<ScriptData> {
 public:
  using Behaviour::Behaviour;

  /// The box, and both speakers.
  virtual void f_ResetPlayer();
  /// Dresses the scene and starts its scenario.
  virtual void f_SetPlayer(const SceneArgs& args);
  /// The poses of the celebration, in a scene that has one.
  virtual void f_EndLevel() {}

 protected:
  static constexpr float kPause = 2;  // seconds before the first word, and after the last

  virtual void f_PlayScenario(int _levelStep) = 0;

  Skeleton& cub() const { return mc_Bear.f_GetSkelAnimation(); }
  Skeleton& animal() const { return mc_Animal.f_GetSkelAnimation(); }
  SceneRoot& root() const { return *object().findAbove<SceneRoot>(); }

  /// Ends the dialogue wherever it stands and closes both clouds. The caller runs on to its next wait.
  void breakOff();

  /// Before a game: the animal tells its trouble, the cub promises to help, and the scene changes to `game`.
  Routine askForHelp(Line plea, Line promise, SceneType game);
  /// After a game under water: the animal says thanks, the cub says goodbye, and the celebration begins.
  Routine thankAndCelebrate(Line thanks);
};

}  // namespace game
