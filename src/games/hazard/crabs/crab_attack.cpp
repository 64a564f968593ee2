/*
 * Runs the crab's throwing loop and keeps the fruit in its claw between throws. `attack` fetches a
 * fruit, winds up, throws it at a corner, waits for the splash and rests, then starts again.
 * `m_IsFlying` decides who moves the fruit: `update` while it is false, `throwFruit` during the
 * flight. Clearing `m_IsAtatcking` lets the current pass finish, whereas `f_InteruptAttack` stops
 * the loop at once.
 */
#include "games/hazard/crabs/crab.h"
#include "shell/audio/sounds.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr Vec2 kClawFromBone{-0.05f, -0.025f};
constexpr float kFetchTime = 0.75f;  // seconds
constexpr float kWindUpTime = 0.75f;
constexpr float kRestTime = 3;

constexpr Damping kFlight{.smoothTime = 0.1f, .maxSpeed = 1.3f};
constexpr Damping kGrowth{.smoothTime = 0.025f, .maxSpeed = 1.3f};
constexpr Vec3 kThrownScale = flatScale(1.5f);
constexpr float kSpin = -359.9f;  // degrees a second
constexpr float kHitDistance = 0.075f;
constexpr float kDropRate = 4;

}  // namespace

// The fruit rides in the claw until it is thrown.
void C_CrabsCrab::update() {
  if (m_IsFlying) return;
  const Vec2 bone = mh_skelAnimation.bonePosition("fruit2") * Vec2(mh_skelAnimation.object().localScale());
  mh_objFruit.object().setPosition({Vec2(mh_objCrabTransf.position()) + bone + kClawFromBone, 0});
  mh_objFruit.object().setLocalScale(mh_objCrabTransf.localScale());
}

void C_CrabsCrab::f_Attack() {
  m_IsAtatcking = true;
  start("attack", attack());
}

Routine C_CrabsCrab::attack() {
  while (m_IsAtatcking) {
    const Corner corner = random().side() < 0 ? Corner::left : Corner::right;
    // Read before the waits, so the throw goes where the corner was when the pass began.
    const Vec2 target = mc_Corners->f_GetCorner(corner);
    mh_skelAnimation.playOnce("attack2");
    co_await seconds(kFetchTime);

    // An interrupted attack leaves the sprite faded to clear, so the colour is restored before the
    // fruit shows.
    mh_objFruit.sprite().color = kWhite;
    mh_objFruit.object().setActive(true);
    mh_skelAnimation.queueOnce(target.x >= mh_objCrabTransf.position().x ? "attack_right" : "attack_left");
    mh_skelAnimation.queueOnce("run");
    co_await seconds(kWindUpTime);

    // Set before the throw, or `update` would put the fruit back in the claw every frame.
    m_IsFlying = true;
    co_await throwFruit(Vec3(target, 0));
    mc_Corners->f_SetHit(corner);
    co_await mh_objFruit.splatter(Fx::HitShip);
    m_IsFlying = false;
    co_await seconds(kRestTime);
  }
}

Routine C_CrabsCrab::throwFruit(Vec3 target) {
  Object& fruit = mh_objFruit.object();
  Vec3 velocity{0};
  Vec3 growth{0};
  // Damping slows as it nears the target, so within 0.075 units the flight ends and the fruit is
  // snapped onto it.
  while (distance2D(fruit.position(), target) > kHitDistance) {
    fruit.setPosition(smoothDamp(fruit.position(), target, velocity, kFlight, frameTime()));
    fruit.setLocalScale(smoothDamp(fruit.localScale(), kThrownScale, growth, kGrowth, frameTime()));
    fruit.rotateZ(kSpin * frameTime());
    co_await nextFrame();
  }
  fruit.setPosition(target);
  fruit.setLocalScale(kThrownScale);
}

void C_CrabsCrab::f_InteruptAttack() {
  stop("attack");
  m_IsAtatcking = false;
  start("interuptAttack", interuptAttack());
}

Routine C_CrabsCrab::interuptAttack() { co_await fade(mh_objFruit.sprite(), kWhite, kClear, kDropRate); }

}  // namespace game
