#pragma once

#include <optional>

#include "shell/game_scenes.h"

namespace game {

class C_Audio;
class C_Fader;

struct CoreData {
  C_Fader& mc_Fader;
  C_Audio& mc_Audio;
  C_EndingFX& mc_EndingFX;
  C_GameScenes& mc_GameScenes;
  std::vector<SceneRoot*> mmc_roots;  // in the order of `SceneType`
  std::optional<Shortcut> m_shortcut;
};

/// Starts the game up, and carries out what the buttons ask for.
class C_Core : public Behaviour<CoreData> {
 public:
  using Behaviour::Behaviour;

  /// The input lock is set when this is called; it stays set only if a scene change will clear it.
  static void f_ClickButton(C_Enums::Button _button);

 private:
  void onStart() override;
  void f_InitAll();
  /// The ads have started.
  static void _On();
  static void f_OnRateDialog(int _rateValue);
  static void goBack();
};

}  // namespace game
