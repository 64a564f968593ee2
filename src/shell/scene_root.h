#pragma once

#include "shell/common/game.h"

namespace game {

class Scroller;

/// What the scene controller hands a scene from the run state. Each scene uses what it needs.
struct SceneArgs {
  ShipType _shipType;
  BoxType _boxType;
  PassangerType _passangerType;
  int _levelStep;  // for a story scene that frames a game: 0 before it, 1 after it
};

/// The component on the root object of each of the game's scenes.
class SceneRoot : public Component {
 public:
  /// Once at start-up: finds the strips and storm clouds below the root.
  void f_Init();
  /// Switches the scene on, resets it and starts it.
  void f_LoadLevel(const SceneArgs& args);
  /// Switches the scene off, which ends all of its routines.
  void f_GoToAnotherScene() { object().setActive(false); }
  /// The scene is won: everyone cheers, and after the celebration it changes to where its row in `kScenes` leads.
  void f_EndLevel() { start("endLevel", endLevel()); }
  SceneType f_GetSceneType() const { return me_sceneType; }

  SceneType me_sceneType{};  // set by the stage

 protected:
  /// Undoes all that a visit can leave behind. The strips are reset and the skeletons restarted before this.
  virtual void f_ResetLevel() {}
  /// The strips are started before this.
  virtual void f_StartLevel(const SceneArgs& /*args*/) {}

  virtual void cheer() {}

 private:
  Routine endLevel();

  std::vector<Scroller*> mmc_ScrollBg;
};

}  // namespace game
