/*
 * Winning switches on this object and its balloons and moves the music to MenuSelectTalk; ending
 * switches both off and leaves the music alone.
 */
#include "shell/celebration/ending_fx.h"

#include "shell/audio/audio.h"
#include "shell/celebration/balloons_pool.h"
#include "shell/game_scenes.h"
#include "shell/scene_table.h"

namespace game {

void C_EndingFX::f_ActivateEnd() {
  C_GameScenes::f_WinStop();
  object().setActive(true);
  mc_BalloonsPool.f_Activate();
  // A scene that has this track already keeps it playing without a restart.
  if (musicOf(C_GameScenes::f_GetSceneType()) == Music::MenuSelectTalk) return;
  C_Audio::f_StopCurrentMusicBG();
  C_Audio::f_PlayMusicBG(Music::MenuSelectTalk);
}

void C_EndingFX::f_DeactivateEnd() {
  object().setActive(false);
  mc_BalloonsPool.f_Deactivate();
}

}  // namespace game
