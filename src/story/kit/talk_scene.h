#pragma once

#include "shell/common/ships_pool.h"
#include "story/kit/drag_hint.h"
#include "story/kit/script.h"

namespace game {

struct TalkSceneData {
  Script& mc_Player;
  ShipsPool* mc_ShipsPool = nullptr;  // none under water
  DragHint* mc_Help = nullptr;        // only where something is dragged
};

/// The root of a story scene.
class TalkScene : public Behaviour<TalkSceneData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 protected:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void cheer() override { mc_Player.f_EndLevel(); }
};

}  // namespace game
