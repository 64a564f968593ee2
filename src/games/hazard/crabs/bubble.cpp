#include "games/hazard/crabs/bubble.h"

#include "games/hazard/crabs/crab.h"
#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr Vec3 m_zeroScale = flatScale(0);
constexpr float kGrowRate = 2;
constexpr float kSpeed = 1;      // units a second
constexpr float kSpentTime = 2;  // seconds from a catch until it can be shot again

}  // namespace

void C_CrabsBubble::f_ShootBubble(Vec2 gunpoint, float angle) {
  C_Audio::f_PlayVCBearIfSilent(anyVoice(random(), Voice::ShootCrab_0, Voice::ShootCrab_4), false);
  f_ScaleBubble();
  f_MoveBubble(gunpoint, angle);
}

void C_CrabsBubble::f_ResetBubble() {
  object().setActive(false);
  mh_collider.setEnabled(true);
  mh_objBubbleSprRend.color = kWhite;
}

void C_CrabsBubble::f_ScaleBubble() {
  object().setActive(true);
  C_Audio::f_PlayFX(Fx::ShootBubble);
  start("scaleBubble", scaleBubble());
}

Routine C_CrabsBubble::scaleBubble() { co_await resize(object(), m_zeroScale, Vec3{1}, kGrowRate, ease::sinerp); }

// It follows the tube, not the way from muzzle to touch, which leads backwards for a touch on the tube itself.
Routine C_CrabsBubble::moveBubble(Vec2 gunpoint, float angle) {
  const Vec3 direction = turnZ(angle) * Vec3{0, -1, 0};
  object().setPosition2D(gunpoint);
  co_await nextFrame();
  mh_objBubbleSprRend.object().setRotation(turnZ(angle));
  while (mh_objBubbleSprRend.isVisible()) {
    object().setPosition(object().position() + direction * kSpeed * frameTime());
    co_await nextFrame();
  }
  f_ResetBubble();
}

void C_CrabsBubble::onTrigger(Collider& other) {
  if (!other.hasTag("crab")) return;
  f_HideBubble();
  other.object().findAbove<C_CrabsCrab>()->f_HitBubble(object());
}

void C_CrabsBubble::f_HideBubble() {
  mh_collider.setEnabled(false);
  mh_objTrace.stop();
  mh_objHit.play();
  start("hideBubble", hideBubble());
}

Routine C_CrabsBubble::hideBubble() {
  mh_objBubbleSprRend.color = kClear;
  co_await seconds(kSpentTime);
  f_ResetBubble();
}

}  // namespace game
