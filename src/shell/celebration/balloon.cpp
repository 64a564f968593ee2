/*
 * A balloon grows from nothing while it rises three units at a random speed, then makes itself
 * ready again and joins its pool's queue. Popping changes just its look and its collider, and the
 * rise runs on to the same end. The pool must be set before a rise ends.
 */
#include "shell/celebration/balloon.h"

#include "shell/audio/audio.h"
#include "shell/celebration/balloons_pool.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr Range kStartX{-1.6f, 1.6f};
constexpr Range kStartY{-0.9f, 0.7f};
constexpr Vec3 kRise{0, 3, 0};

}  // namespace

void C_Balloon::f_ResetBalloon() {
  mh_objSpriteRend.color = kWhite;
  mh_collider.setEnabled(true);
  f_SetRandomPosition();
  mh_objBallonFirework.stopAndClear();
}

void C_Balloon::f_SetRandomPosition() {
  object().setLocalScale(flatScale(0));
  object().setPosition({random().real(kStartX), random().real(kStartY), 0});
}

void C_Balloon::f_MoveUp() {
  start("scaleUp", scaleUp());
  start("moveUp", moveUp());
}

Routine C_Balloon::scaleUp() { co_await resize(object(), flatScale(0), Vec3{1}, 1, ease::sinerp); }

Routine C_Balloon::moveUp() {
  co_await travel(object(), object().position() + kRise, random().real(m_MinSpeed, m_MaxSpeed));
  // The reset comes before the queue, so that a popped balloon is visible and touchable again when
  // it is next released.
  f_ResetBalloon();
  mc_BalloonsPool->f_EnqueueBalloon(*this);
}

void C_Balloon::f_BlowUpBallon() {
  mh_objSpriteRend.color = kClear;
  mh_collider.setEnabled(false);
  f_PlayRandomSound();
  mh_objBallonFirework.play();
}

void C_Balloon::f_PlayRandomSound() { C_Audio::f_PlayRandomPop(); }

}  // namespace game
