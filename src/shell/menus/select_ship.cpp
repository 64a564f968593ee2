/*
 * Lets the child leaf through a row of ships and pick one. The pool takes each press: an arrow
 * plays its click and then slides the row through f_Move, while a ship stores the choice and asks
 * for the next scene.
 */
#include "shell/menus/select_ship.h"

#include "shell/audio/audio.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

// The box changes with every choice, so the endings take turns.
void choose(ShipType ship) {
  C_GameScenes::f_SetIsClicked(true);
  C_Audio::f_PlayFX(Fx::SelectShip);
  C_GameScenes::f_SetShipType(ship);
  // The remainder wraps the last box round to the first.
  C_GameScenes::f_SetBoxType(static_cast<BoxType>((indexOf(C_GameScenes::f_GetBoxType()) + 1) % kBoxCount));
  C_GameScenes::f_ChangeScene(SceneType::selectShip, SceneType::talkStart, kFirstTime, kCompleted);
}

}  // namespace

void C_SelectShipShip::f_StartTilting() {
  stop("tilt");
  start("tilt", tilt());
}

void C_SelectShipShipsPool::f_ResetLevel() {
  // A scene switched off in mid-slide loses its routine, so the flag must be cleared here or the
  // row would stay stuck.
  m_isMooving = false;
  m_currentShipNumber = 0;
  object().setPosition(Vec3{0});
}

void C_SelectShipShipsPool::update() {
  if (pointer().pressed) f_CheckInput();
}

void C_SelectShipShipsPool::f_CheckInput() {
  for (const Collider* hit : hitsAt(pointer().position)) {
    if (hit->hasTag("arrow")) {
      C_Audio::f_PlayUI(UiSound::Button);
      return hit->object().find<C_SelectShipArrow>()->f_Click();
    }
    if (hit->hasTag("Player") && !C_GameScenes::f_IsLockedFor(pointer()) && !m_isMooving) {
      return choose(hit->object().findAbove<C_SelectShipShip>()->f_GetShipNumber());
    }
  }
}

void C_SelectShipShipsPool::f_Move(int side) {
  // Tests and sets the flag in one step, so a second slide cannot start from a place between two
  // ships.
  if (std::exchange(m_isMooving, true)) return;
  C_Audio::f_PlayFX(Fx::MoveShip);
  start("move", move(side));
  // A slide to the left shows the next ship, hence the minus: from ship 0, side -1 moves the row
  // from x 0 to -5 and gives ship 1. Number and arrows change as the slide begins.
  m_currentShipNumber -= side;
  mc_SelectShipsArrows.f_SetArrows(m_currentShipNumber);
}

Routine C_SelectShipShipsPool::move(int side) {
  const Vec3 from = object().position();
  const Vec3 to = from + Vec3{kShipSpacing * static_cast<float>(side), 0, 0};
  co_await animate(1, [this, from, to](float step) { object().setPosition(VectorSmoothStep(from, to, step)); });
  m_isMooving = false;
}

void C_SelectShip::f_ResetLevel() {
  mc_SelectShipShipsPool.f_ResetLevel();
  mc_SelectShipsArrows.f_ResetLevel();
}

}  // namespace game
