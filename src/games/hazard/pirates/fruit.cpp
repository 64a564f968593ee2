/*
 * Throws a reusable fruit from the cannon and ends its flight. Three routines run side by side at
 * the same rate to move, turn and grow it. After the flight it either gets a hint hand and waits
 * for a tap or blows up on the ship, depending on how many have been tapped so far.
 */
#include "games/hazard/pirates/fruit.h"

#include "games/hazard/pirates/fruits_pool.h"
#include "shell/audio/sounds.h"

namespace game {
namespace {

constexpr float kFlightRate = 0.4f;
constexpr float kTurn = 359.9f;  // degrees
constexpr Vec3 kFarScale = flatScale(0.2f);

}  // namespace

// The last splash left the sprite clear and the collider off, so both are restored before a new
// throw.
void C_PiratesFruit::f_ResetFruit() {
  mh_objFruitSprRend.color = kWhite;
  mh_collider.setEnabled(true);
}

void C_PiratesFruit::f_ThrowFruit() {
  f_ResetFruit();
  const int thrownBefore = mc_PiratesFruitsPool->f_GetFruitsOut();
  // The first kPiratesHandCount throws get ids from 0 up, so the count is read before it is
  // raised.
  if (thrownBefore < kPiratesHandCount) m_queueId = static_cast<size_t>(thrownBefore);
  mc_PiratesFruitsPool->f_IncreaseNumberOut();
  mc_PiratesFruitsPool->f_IncreaseActiveFruitsNumber();

  object().setActive(true);
  start("throwFruit", throwFruit());
  start("rotate", rotate());
  start("scale", scale());
}

Routine C_PiratesFruit::throwFruit() {
  const Vec2 cannon = mc_PiratesPirateShip.f_GetCannonPosition();
  const float length = random().real(kLengthFactor);
  co_await animate(kFlightRate, [this, cannon, length](float step) {
    object().setPosition2D(cannon + Vec2{length * m_AnimX(step), m_AnimY(step)});
  });

  if (mc_PiratesFruitsPool->f_GetCompleted() < kPiratesHandCount) {
    mc_PiratesHelp.f_ShowHelp(m_fruitId, m_queueId);
  } else {
    f_BlowUp(false);
  }
}

Routine C_PiratesFruit::rotate() {
  // With m_turnsNumber at 3 the fruit makes 2, 3 or 4 turns, so at most 1439.6 degrees.
  const float degrees = static_cast<float>(m_turnsNumber + random().integer(-1, 2)) * kTurn;
  co_await animate(kFlightRate,
                   [this, degrees](float step) { object().setLocalRotation(turnZ(degrees * ease::sinerp(step))); });
}

Routine C_PiratesFruit::scale() { co_await resize(object(), kFarScale, Vec3{1}, kFlightRate, ease::coserp); }

void C_PiratesFruit::f_BlowUp(bool byTap) {
  if (byTap) {
    mc_PiratesFruitsPool->f_IncreaseCompleted();
    mc_PiratesHelp.f_HideHelp(m_queueId);
  } else {
    mc_PiratesShipsPool.f_CurrentShip().f_HitTilt();
  }
  mh_collider.setEnabled(false);
  // This ends the flight, and must come before the splash starts or it would stop that too.
  stopAll();
  start("blowUp", splatter(Fx::FruitBlowUp));
  mc_PiratesFruitsPool->f_DecreaseActiveFruitsNumber();
}

}  // namespace game
