/*
 * Lets the child drag one crystal at a time from the box to the house. Each frame the pointer
 * either picks a crystal up, moves the held one or drops it, depending on whether
 * `m_followingCrystall` is set. The filled spots are kept in `mm_pointsState`, and the level ends
 * when none is left free.
 */
#include "story/ending/crystals/house.h"

#include "shell/audio/audio.h"
#include "shell/game_scenes.h"

namespace game {

void C_TalkEndBox0_House::f_ResetLevel() {
  m_followingCrystall = nullptr;
  mm_pointsState.assign(mmc_TalkEndBox0_CrystalPoint.size(), false);
  f_HideCircles();
  for (C_TalkEndBox0_Crystal* crystal : mmc_TalkEndBox0_Crystal) crystal->f_ResetCrystal();
  mc_Lights.reset();
  Finale::f_ResetLevel();
}

void C_TalkEndBox0_House::update() {
  if (!m_followingCrystall) {
    if (pointer().pressed) f_CheckBox(pointer().position);
  } else if (pointer().held) {
    m_followingCrystall->f_Follow(pointer().position);
  } else if (pointer().released) {
    f_CheckPoint(pointer().position);
  }
}

void C_TalkEndBox0_House::f_CheckBox(Vec2 point) {
  const Collider* hit = hitsAt(point).tagged("crystal");
  if (!hit) return;
  mc_TalkEndBox0_Help->f_HideHelp();
  m_followingCrystall = hit->object().find<C_TalkEndBox0_Crystal>();
  m_followingCrystall->f_StartFollow();
  f_ShowCircles();
  C_Audio::f_PlayFX(Fx::CrystalPickUp);
}

// The held crystal rides above the finger, so the test is made where the crystal is: a release at
// y = 0.1 looks for a spot at y = 0.4.
void C_TalkEndBox0_House::f_CheckPoint(Vec2 point) {
  // Only free spots have their colliders on.
  const Collider* spot = hitsAt(point + C_TalkEndBox0_Crystal::kLift).taggedThrough("crystalPoint");
  if (spot) {
    f_CompletePoint(spot->object().find<C_TalkEndBox0_CrystalPoint>()->f_GetPointNumber());
  } else {
    m_followingCrystall->glideToBox();
    f_HideCircles();
  }
  // Cleared only now, since both branches above still use the held crystal.
  m_followingCrystall = nullptr;
  // The hint waits for the next idle spell, but not once the house is full.
  if (!f_CheckIfCompleted()) mc_TalkEndBox0_Help->f_StartTimer();
  C_Audio::f_PlayFX(spot ? Fx::CrystalHouse : Fx::CrystalPutDown);
}

void C_TalkEndBox0_House::f_CompletePoint(size_t number) {
  // Marked first, because the check at the end of this method counts this spot too.
  mm_pointsState.at(number) = true;
  const Object& spot = f_GetPointTransf(number);
  m_followingCrystall->f_SetOnPoint(spot.position(), spot.localScale());
  mc_Lights.lightUp(number);
  f_HideCircles();
  if (f_CheckIfCompleted()) C_GameScenes::f_GetTalkEndBox0().f_EndLevel();
}

void C_TalkEndBox0_House::f_ShowCircles() {
  for (C_TalkEndBox0_CrystalPoint* spot : mmc_TalkEndBox0_CrystalPoint) {
    // A filled spot stays hidden and cannot be hit, so it never takes a second crystal.
    spot->showCircle(!f_GetPointState(spot->f_GetPointNumber()));
  }
}

void C_TalkEndBox0_House::f_HideCircles() {
  for (C_TalkEndBox0_CrystalPoint* spot : mmc_TalkEndBox0_CrystalPoint) spot->showCircle(false);
}

}  // namespace game
