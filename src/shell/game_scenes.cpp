/*
 * Carries the game from scene to scene and keeps the choices that scenes share. A request to
 * f_ChangeScene is stored in m_change, the sounds fade, and the fader covers the screen; OnNext
 * then swaps the roots and the music, and f_EndChange frees the input once the screen is clear.
 * f_StartAt skips the fades and opens a scene directly. f_Init has to run first, as the static
 * methods reach the controller through LaunchWide.
 */
#include "shell/game_scenes.h"

#include "services/ads/zirk_support.h"
#include "shell/audio/audio.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/launch_wide.h"
#include "shell/fader.h"
#include "shell/menus/main_menu.h"
#include "shell/scene_table.h"
#include "shell/voyage/level_sea.h"

namespace game {

C_GameScenes& C_GameScenes::self() { return LaunchWide<C_GameScenes>::get(); }

void C_GameScenes::f_Init() {
  LaunchWide<C_GameScenes>::set(*this);
  roots_.assign(kSceneCount, nullptr);
  m_change.reset();
  m_isClicked = false;
  // The lock is asked for through a function, so the world sees its present state and not a copy
  // taken at start-up.
  world().setInputLock([] { return f_GetIsClicked(); });
}

void C_GameScenes::f_SetIsClicked(bool _isClicked) { self().m_isClicked = _isClicked; }

bool C_GameScenes::f_IsLockedFor(const Pointer& _press) { return f_GetIsClicked() || _press.madeUnder.isLocked; }

// A cast to a reference throws std::bad_cast if the registered root is of another class.
C_MainMenu& C_GameScenes::f_GetMainMenu() { return dynamic_cast<C_MainMenu&>(f_GetRoot(SceneType::mainMenu)); }
C_LevelSea& C_GameScenes::f_GetLevelSea() { return dynamic_cast<C_LevelSea&>(f_GetRoot(SceneType::levelSea)); }
SceneRoot& C_GameScenes::f_GetLevelDrown() { return f_GetRoot(SceneType::levelDrown); }
SceneRoot& C_GameScenes::f_GetLevelCollect() { return f_GetRoot(SceneType::levelCollect); }
SceneRoot& C_GameScenes::f_GetLevelStorm() { return f_GetRoot(SceneType::levelStorm); }
SceneRoot& C_GameScenes::f_GetLevelVillage() { return f_GetRoot(SceneType::levelVillage); }
SceneRoot& C_GameScenes::f_GetLevelFishing() { return f_GetRoot(SceneType::levelFishing); }
SceneRoot& C_GameScenes::f_GetLevelPirates() { return f_GetRoot(SceneType::levelPirates); }
SceneRoot& C_GameScenes::f_GetLevelTornado() { return f_GetRoot(SceneType::levelTornado); }
SceneRoot& C_GameScenes::f_GetLevelCrabs() { return f_GetRoot(SceneType::levelCrabs); }
SceneRoot& C_GameScenes::f_GetTalkSeahorseEnd() { return f_GetRoot(SceneType::talkSeahorseEnd); }
SceneRoot& C_GameScenes::f_GetTalkOctopusEnd() { return f_GetRoot(SceneType::talkOctopusEnd); }
SceneRoot& C_GameScenes::f_GetTalkEndBox0() { return f_GetRoot(SceneType::talkEndBox0); }
SceneRoot& C_GameScenes::f_GetTalkEndBox1() { return f_GetRoot(SceneType::talkEndBox1); }

// A second root with the same scene type replaces the first.
void C_GameScenes::f_SetRoot(SceneRoot& root) { roots_.at(indexOf(root.f_GetSceneType())) = &root; }

void C_GameScenes::f_ChangeScene(SceneType _from, SceneType _to, bool _isFirstTime, bool _isCompleted) {
  // A scene runs on under the fade and may ask for a change of its own, but Back, once taken, is where the child goes.
  if (f_IsChanging() && !self().m_change->isSwitched) return;
  // Replacing a switched change sets isSwitched back to false, which is how f_EndChange knows that
  // a newer one is under way.
  self().m_change = Change{_from, _to, _isFirstTime, _isCompleted};
  self().start("stopSounds", self().stopSounds());
}

Routine C_GameScenes::stopSounds() {
  constexpr float kSoundFadeTime = 0.55f;  // seconds
  C_Audio::f_StopLPAll();
  C_Audio::f_StopVCAll();
  C_Audio::f_StopFXAll();
  // The fader starts only after this wait and needs a second to cover, so the new scene comes on
  // about 1.55 seconds after the request.
  co_await seconds(kSoundFadeTime);
  C_Fader::f_Start([this] { OnNext(); }, [this] { f_EndChange(); });
}

// A change asked for by the new scene while the screen cleared is under way already, and keeps the lock.
void C_GameScenes::f_EndChange() {
  if (!m_change->isSwitched) return;
  m_change.reset();
  m_isClicked = false;  // the tap that asked for the change
}

void C_GameScenes::OnNext() {
  // Work on a copy, because a scene that asks for a change while it loads replaces m_change.
  const Change change = m_change.value();
  // Set before the new scene loads, or a change it asks for at once would be dropped.
  m_change->isSwitched = true;
  // Off before on: when both are the same root, the other order would leave it switched off.
  f_SceneOff(change.from);
  C_Audio::f_SilenceScene();
  const bool identical = f_CheckIfIdentical(change.from, change.to);
  if (!identical) C_Audio::f_StopCurrentMusicBG();
  f_IsInterShow(change.from, change.to);
  f_SceneOn(change.to, change.isFirstTime, change.isCompleted);
  // Music of the same group plays on, as from mainMenu to selectShip. It is started again only if
  // none is playing.
  if (const auto music = musicOf(change.to); music && (!identical || C_Audio::f_CheckIfNoMusic())) {
    C_Audio::f_PlayMusicBG(*music);
  }
}

void C_GameScenes::f_WinStop() {
  if (f_GetGameStep() == C_Enums::GameStep::stepMiniGame) self().m_isStopWon = true;
}

void C_GameScenes::f_SceneOn(SceneType _to, bool _isFirstTime, bool _isCompleted) {
  mc_EndingFX->f_DeactivateEnd();
  me_gameStep = gameStepOf(_to);
  // Needs the new game step set above. Within a stop a win carries over to the next scene, so
  // talkCollect after a won levelCollect is still won; a scene outside a stop clears it.
  m_isStopWon = me_gameStep == C_Enums::GameStep::stepMiniGame && (m_isStopWon || followsAWin(_to, _isFirstTime));
  // A return to the hub bypasses f_LoadLevel, and with it the reset that would undo the voyage.
  if (_to == SceneType::levelSea && !_isFirstTime) {
    f_GetLevelSea().f_ReturnToScene(_isCompleted);
  } else {
    f_GetRoot(_to).f_LoadLevel({me_shipType, me_boxType, me_passangerType, _isFirstTime ? 0 : 1});
  }
  // Written last, so while the new scene loads, f_GetSceneType still gives the old scene although
  // f_GetGameStep already gives the new step.
  me_sceneType = _to;
}

bool C_GameScenes::f_CheckIfIdentical(SceneType _from, SceneType _to) {
  // Two empty optionals compare equal, so the first test keeps scenes without music from counting
  // as one group.
  return musicOf(_from) && musicOf(_from) == musicOf(_to);
}

void C_GameScenes::f_IsInterShow(SceneType _from, SceneType _to) {
  if (asksForInterstitial(_from, _to)) ZirkSupport::InterstitialShow({});
}

void C_GameScenes::f_StartAt(const Shortcut& shortcut) {
  using enum C_Enums::PassangerType;
  // Ship and box come first because f_SceneOn hands them to the scene.
  f_SetShipType(shortcut.ship);
  f_SetBoxType(shortcut.box);
  if (gameStepOf(shortcut.scene) == C_Enums::GameStep::stepMiniGame) {
    // The stop needs a voyage to go back to, and what the scenes before it would have handed on.
    const Random dice = self().random();
    f_GetLevelSea().planFirstStop(shortcut.scene);
    self().f_SceneOn(SceneType::levelSea, kFirstTime, kCompleted);
    f_SceneOff(SceneType::levelSea);
    self().random() = dice;  // a seed plays the scene the same way, whichever voyage was planned
    f_SetPassangerType(Mouse);
    f_SetDrownArray({Cat, Dog, Rabbit});
    f_SetVillagersArray({Sheep, Mouse, Elephant});
  }
  self().f_SceneOn(shortcut.scene, kFirstTime, kCompleted);
  if (const auto music = musicOf(shortcut.scene)) C_Audio::f_PlayMusicBG(*music);
}

}  // namespace game
