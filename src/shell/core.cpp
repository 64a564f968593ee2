#include "shell/core.h"

#include "shell/audio/audio.h"
#include "shell/celebration/ending_fx.h"
#include "shell/fader.h"
#include "shell/voyage/db.h"

namespace game {

void C_Core::onStart() {
  f_InitAll();
  if (m_shortcut) {
    C_GameScenes::f_StartAt(*m_shortcut);
  } else {
    C_Audio::f_PlayMusicBG(Music::MenuSelectTalk);
    C_GameScenes::f_GetRoot(SceneType::mainMenu).f_LoadLevel({});
  }
}

void C_Core::f_InitAll() {
  world().application().sleepTimeout = Application::kNeverSleep;
  C_db::f_Init();
  mc_Fader.f_Init();
  mc_Audio.f_Init();
  mc_GameScenes.f_Init();
  for (SceneRoot* root : mmc_roots) root->f_Init();
  mc_GameScenes.f_SetEndingFX(mc_EndingFX);
  for (SceneRoot* root : mmc_roots) mc_GameScenes.f_SetRoot(*root);
}

void C_Core::f_ClickButton(C_Enums::Button _button) {
  using enum C_Enums::Button;
  switch (_button) {
    case Play: return C_GameScenes::f_ChangeScene(SceneType::mainMenu, SceneType::selectShip, true, true);
    case Back: return goBack();
    case Zirk:
    case Rate: break;
    case Exit: World::current().application().quit(); break;
  }
  C_GameScenes::f_SetIsClicked(false);
}

void C_Core::goBack() {
  const SceneType scene = C_GameScenes::f_GetSceneType();
  switch (C_GameScenes::f_GetGameStep()) {
    case C_Enums::GameStep::stepMenu: return C_GameScenes::f_SetIsClicked(false);
    case C_Enums::GameStep::stepMiniGame: return C_GameScenes::f_ChangeScene(scene, SceneType::levelSea, false, false);
    default: return C_GameScenes::f_ChangeScene(scene, SceneType::mainMenu, false, true);
  }
}

}  // namespace game
