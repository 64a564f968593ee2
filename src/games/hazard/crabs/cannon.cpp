/*
 * A press is tried first as a pop and then as a shot; a shot starts the recharge clock, turns the
 * tube and passes the same angle to the pool.
 */
#include "games/hazard/crabs/cannon.h"

#include "games/hazard/crabs/crab.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/motions.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

constexpr float kFingerRadius = 0.1f;
constexpr float kLeastDrop = 0.0001f;  // from the muzzle down to a tap that shoots

}  // namespace

void C_CrabsCannon::f_ResetCannon() {
  f_ResetTimer();
  mh_objTube.setLocalRotation(kNoRotation);
}

void C_CrabsCannon::update() {
  if (!pointer().pressed || C_GameScenes::f_GetEndingFX().f_GetState()) return;
  // Popping comes first, so it works while the cannon recharges.
  if (f_CheckBubble() || f_CheckRecharging()) return;
  if (pointer().position.y < mh_objGunpoint.position().y - kLeastDrop) f_Fire(pointer().position);
}

bool C_CrabsCannon::f_CheckBubble() {
  const Collider* bubble = hitsAt(pointer().position, kFingerRadius).tagged("bubble");
  if (!bubble) return false;
  // A tagged collider without a crab above it still uses up the tap.
  if (auto* crab = bubble->object().findAbove<C_CrabsCrab>()) crab->f_BlowUpBubble();
  return true;
}

void C_CrabsCannon::f_Fire(Vec2 target) {
  // The recharge starts even if the pool has no idle bubble to give.
  f_StartTimer();
  f_SetRotation(target);
  mc_CrabsBubblesPool.f_SetBubble(mh_objGunpoint.position(), f_GetAngle(target));
}

float C_CrabsCannon::f_GetAngle(Vec2 target) const { return aimAngle(f_GetTubePosition(), target); }

void C_CrabsCannon::f_ResetTimer() {
  stop("countTime");
  m_currentTime = 0;
}

Routine C_CrabsCannon::countTime() {
  while (m_currentTime < m_rechargeTime) {
    m_currentTime += frameTime();
    co_await nextFrame();
  }
  // Back to 0, since any positive time counts as recharging.
  f_ResetTimer();
}

}  // namespace game
