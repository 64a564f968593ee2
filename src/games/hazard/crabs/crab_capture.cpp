/*
 * Takes a crab from its capture to its exit. `f_HitBubble` stops the crab, updates the pool's
 * counts and starts `moveAway`, which carries it until the bubble is out of sight. A tap on the
 * bubble cuts that short: `f_BlowUpBubble` replaces the float with a physical fall. Either way the
 * crab's object ends up switched off, not destroyed.
 */
#include "games/hazard/crabs/crab.h"
#include "games/hazard/crabs/crabs_pool.h"
#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr float kWrapRate = 8;
constexpr float kFloatRate = 0.1f;
constexpr float kFloatSpin = 120;  // degrees a second
constexpr float kFallRate = 0.33f;
constexpr float kFallTorque = 10;
constexpr Sorting kInsideBubble{Layer::Bubbles, 1};
constexpr Sorting kBubbleSkin{Layer::Bubbles, 2};

}  // namespace

void C_CrabsCrab::f_HitBubble(const Object& bubble) {
  m_isCatched = true;
  mc_CrabsPool->f_DecreaseCurrentlyOnScene();
  f_StopMove();
  mc_CrabsPool->f_UpdatePoints();
  // Off, so that a second bubble does not catch the same crab.
  mh_colliderCrab.setEnabled(false);
  mh_objShadow.setActive(false);
  f_ShowBubble();
  f_MoveAway(bubble.position().x > mh_objCrabTransf.position().x);
}

void C_CrabsCrab::f_ShowBubble() {
  mh_objBubble.object().setActive(true);
  start("showBubble", showBubble());
}

Routine C_CrabsCrab::showBubble() {
  Object& bubble = mh_objBubble.object();
  co_await resize(bubble, Vec3{1}, bubble.localScale(), kWrapRate);
}

// A fruit that is already in the air still lands.
void C_CrabsCrab::f_MoveAway(bool direction) {
  m_IsAtatcking = false;
  mc_CrabsPool->f_IncreaseCompleted();
  // With a fruit in flight, the cleared flag alone lets `attack` finish its pass.
  if (!m_IsFlying) f_InteruptAttack();
  start("moveAway", moveAway(direction));
}

// A crab hit on the side that faces the middle of the screen rises; one hit on its outer side sinks.
Routine C_CrabsCrab::moveAway(bool direction) {
  co_await nextFrame();
  mh_skelAnimation.sorting = mh_objFruit.sprite().sorting = kInsideBubble;
  mh_objBubble.sorting = kBubbleSkin;

  const Vec2 from = mh_objCrabTransf.position();
  const float across = direction ? 1 : -1;
  // For a crab at x -2, a bubble from the right gives 1, and one from the left gives -1.
  const float up = direction == (from.x < 0) ? 1 : -1;
  for (float step = 0; mh_objBubble.isVisible();) {
    // At 0.1 a second the step reaches 1 after ten seconds and holds there until the bubble is out
    // of sight.
    step = std::min(step + kFloatRate * frameTime(), 1.0f);
    mh_objCrabTransf.setPosition2D(from + Vec2{across * m_animX(step), up * m_animY(step)});
    mh_objCrabTransf.rotateZ(-across * kFloatSpin * frameTime());
    co_await nextFrame();
  }
  object().setActive(false);
}

void C_CrabsCrab::f_BlowUpBubble() {
  // Otherwise the float would go on setting the position against the fall.
  stop("moveAway");
  start("blowUpBubble", blowUpBubble());
  f_PlayRandomSound();
  mh_objBubble.setEnabled(false);
  mh_colliderBubble.setEnabled(false);
  mh_objHitParticle.play();
  mh_objRigidBody.setDynamic(true);
}

void C_CrabsCrab::f_PlayRandomSound() { C_Audio::f_PlayRandomPop(); }

Routine C_CrabsCrab::blowUpBubble() {
  co_await animate(kFallRate, [this](float) { mh_objRigidBody.addTorque(kFallTorque); });
  object().setActive(false);
}

}  // namespace game
