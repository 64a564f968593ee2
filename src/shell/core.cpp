/*
 * Brings the game up and then serves its buttons. Start-up initialises the shared services and the
 * scene roots, opens the menu or a shortcut scene, and sees that the banner background is set once
 * the ads run. After that, f_ClickButton turns each button into a scene change or a call to the
 * services, and decides whether the input lock outlives the tap.
 */
#include "shell/core.h"

#include "services/ads/zirk_ads.h"
#include "services/ads/zirk_support.h"
#include "services/extras/zirk_extra.h"
#include "shell/audio/audio.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/scene_type.h"
#include "shell/fader.h"
#include "shell/menus/main_menu.h"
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
  // The logo has usually started the ads already.
  ZirkAds::Init() ? ZirkAds::getInstance()->Starting(_On) : _On();
}

void C_Core::_On() { ZirkAds::getInstance()->BannerSetBackground(ZirkSupport::BannerShow()); }

void C_Core::f_InitAll() {
  world().application().sleepTimeout = Application::kNeverSleep;
  C_db::f_Init();
  mc_Fader.f_Init();
  mc_Audio.f_Init();
  // This empties the table of roots, so f_SetRoot can only follow it.
  mc_GameScenes.f_Init();
  for (SceneRoot* root : mmc_roots) root->f_Init();
  mc_GameScenes.f_SetEndingFX(mc_EndingFX);
  for (SceneRoot* root : mmc_roots) mc_GameScenes.f_SetRoot(*root);
}

void C_Core::f_ClickButton(C_Enums::Button _button) {
  using enum C_Enums::Button;
  ZirkExtra* const services = ZirkExtra::getInstance();  // there are none until the ads plugin has started
  switch (_button) {
    // Returning here skips the unlocking at the end; the lock then goes when the change is over.
    case Play: return C_GameScenes::f_ChangeScene(SceneType::mainMenu, SceneType::selectShip, kFirstTime, kCompleted);
    case Back: return goBack();
    case Zirk:
      if (services) services->ShowSite();
      break;
    case Rate:
      if (services) services->ShowRate(f_OnRateDialog);
      break;
    case Exit: services ? services->AppTryQuit() : World::current().application().quit(); break;
    case count: break;
  }
  // Reached by the buttons that change no scene, since nothing else would free the lock for them.
  C_GameScenes::f_SetIsClicked(false);
}

void C_Core::f_OnRateDialog(int _rateValue) {
  if (_rateValue > 0) C_GameScenes::f_GetMainMenu().ButtonRateHide();
}

// A scene may have asked for a change of its own while Back was squeezed; the controller then drops this one.
void C_Core::goBack() {
  const SceneType scene = C_GameScenes::f_GetSceneType();
  switch (C_GameScenes::f_GetGameStep()) {
    // The menu has nothing to go back to, so the lock is freed here.
    case C_Enums::GameStep::stepMenu: return C_GameScenes::f_SetIsClicked(false);
    case C_Enums::GameStep::stepMiniGame:
      // Back from a stop that is already won still counts it as completed; before the win the hub
      // is told false.
      return C_GameScenes::f_ChangeScene(scene, SceneType::levelSea, kReturning, C_GameScenes::f_IsStopWon());
    // Selection, story start, sea and ending all lead back to the menu.
    default: return C_GameScenes::f_ChangeScene(scene, SceneType::mainMenu, kReturning, kCompleted);
  }
}

}  // namespace game
