/*
 * Turns a tap into a throw of the ring and a pull back. update aims the rope and starts throwRope,
 * which stretches it to the tap and then hands over to pullRope. If the trigger meets an animal on
 * the way out, f_RescueAnimal cuts the throw short and the pull follows after kGrabTime.
 * m_isScaling stays true through all of this, so that taps are ignored until pullRope has the rope
 * in.
 */
#include "games/helping/drown/life_buoy.h"

#include "games/helping/drown/animals_pool.h"
#include "shell/audio/audio.h"
#include "shell/celebration/ending_fx.h"
#include "shell/common/motions.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

constexpr float kHighestTap = 0.75f;
constexpr float kScalePerUnit = 2;
constexpr float kFastestStretch = 2;  // of the rope's scale, a second
constexpr float kStretchTolerance = 0.05f;
constexpr float kFarRingScale = 0.75f;
constexpr float kReleaseShare = 0.75f;  // of the throwing animation
constexpr float kFlickerTime = 0.05f;   // seconds
constexpr float kGrabTime = 0.33f;

}  // namespace

void C_DrownBuoyTrigger::onTrigger(Collider& other) {
  C_DrownAnimal* animal = other.object().find<C_DrownAnimal>();
  if (!animal) return;
  // Switched off at the first animal, because pullRope, which also does this, starts only after
  // the grab pause.
  f_SetColliderState(false);
  animal->f_Follow();
  mc_DrownLifeBuoy->f_RescueAnimal();
}

void C_DrownLifeBuoy::f_ResetLevel() {
  mc_DrownBuoyTrigger.f_SetColliderState(false);
  m_isScaling = false;
  mh_objRopeTransf.setLocalScale({1, 0, 1});
  mh_objRopeTransf.setRotation(kNoRotation);
  mh_objCircleSprRend.object().setLocalScale(Vec3{1});
  f_HideCircle();
}

void C_DrownLifeBuoy::update() {
  // Comes before the early returns, so that the ring stays at the rope's end during a throw too.
  mh_objCircleSprRend.object().setPosition(mh_objCirclePointTransf.position());
  if (!pointer().pressed || m_isScaling) return;
  if (mc_DrownAnimalsPool->areAllRescued() || C_GameScenes::f_GetEndingFX().f_GetState()) return;

  const Vec2 tap = pointer().position;
  // A tap must lie strictly above the rope's pivot, so its distance is greater than 0. f_ScaleRope
  // would take 0 as a pull.
  if (tap.y <= mh_objRopeTransf.position().y || tap.y >= kHighestTap) return;
  f_SetRotation(tap);
  f_ScaleRope(f_GetDistance(tap));
}

void C_DrownLifeBuoy::f_SetRotation(Vec2 tap) { mh_objRopeTransf.setRotation(turnZ(f_GetAngle(tap))); }

float C_DrownLifeBuoy::f_GetAngle(Vec2 tap) const { return aimAngle(mh_objRopeTransf.position(), tap); }

float C_DrownLifeBuoy::f_GetDistance(Vec2 tap) const { return distance2D(Vec2(mh_objRopeTransf.position()), tap); }

void C_DrownLifeBuoy::f_ScaleRope(float distance) {
  m_isScaling = true;
  start("scale", distance != 0 ? throwRope(distance) : pullRope());
}

Routine C_DrownLifeBuoy::throwRope(float distance) {
  mc_DrownBuoyTrigger.f_SetColliderState(true);
  C_Audio::f_PlayVCBear(anyVoice(random(), Voice::Lifebuoy_0, Voice::Lifebuoy_1), false);
  mh_skelAnimationBear.playOnce("lifebuoy_throw");
  // With an animation of one second, the rope starts to move after 0.75 seconds.
  co_await seconds(kReleaseShare * mh_skelAnimationBear.currentAnimation()->duration);

  C_Audio::f_PlayFX(Fx::RopeScalePlus);
  f_Spin();
  mh_skelAnimationBear.loop("lifebuoy_idle2");
  // At scale 1 the rope is half a unit long, so a tap 1.5 units away needs scale 3.
  co_await stretch(kScalePerUnit * distance, kFarRingScale);

  f_StopSpin();
  C_Audio::f_PlayFX(Fx::Water);
  f_ScaleRope(0);
}

Routine C_DrownLifeBuoy::pullRope() {
  C_Audio::f_PlayFX(Fx::RopeScaleMinus);
  mc_DrownBuoyTrigger.f_SetColliderState(false);
  mh_skelAnimationBear.loop("lifebuoy_pull");
  co_await stretch(0, 1);

  m_isScaling = false;
  // f_StopSpin puts the resting picture back, so the ring must be hidden after it, not before.
  f_StopSpin();
  f_HideCircle();
  mh_objRopeTransf.setRotation(kNoRotation);
  mh_skelAnimationBear.loop("lifebuoy_idle");
}

// The ring shrinks as it flies off and grows as it comes back, as if with distance.
Routine C_DrownLifeBuoy::stretch(float ropeScale, float ringScale) {
  Object& ring = mh_objCircleSprRend.object();
  const float startLength = mh_objRopeTransf.localScale().y;
  const float ringStart = ring.localScale().x;
  float velocity = 0;
  // smoothDamp slows down as it nears the target, so the loop stops within the tolerance and the
  // lines after it set the exact scales. A rope that is already that close skips the loop.
  for (float length = startLength; std::abs(length - ropeScale) > kStretchTolerance;) {
    length = smoothDamp(length, ropeScale, velocity, {m_smoothTime, kFastestStretch}, frameTime());
    mh_objRopeTransf.setLocalScale({1, length, 1});
    // The ring follows the share of the way covered: on a throw from 0 to 3, a length of 1.5 is
    // half way, and the ring is at 0.875 between 1 and 0.75.
    ring.setLocalScale(flatScale(lerp(ringStart, ringScale, inverseLerp(startLength, ropeScale, length))));
    co_await nextFrame();
  }
  mh_objRopeTransf.setLocalScale({1, ropeScale, 1});
  ring.setLocalScale(flatScale(ringScale));
}

Routine C_DrownLifeBuoy::spin() {
  // Alternates between pictures 0 and 1 without end; f_StopSpin has to stop it.
  for (size_t side = 0;; side = 1 - side) {
    f_SetSprite(side);
    co_await seconds(kFlickerTime);
  }
}

void C_DrownLifeBuoy::f_StopSpin() {
  stop("spin");
  f_SetSprite(0);
}

void C_DrownLifeBuoy::f_RescueAnimal() {
  // Ends throwRope before it can start a pull of its own; rescueAnimal starts the one for this
  // throw.
  stop("scale");
  f_StopSpin();
  C_Audio::f_PlayFX(Fx::Water);
  f_HideCircle();
  start("rescueAnimal", rescueAnimal());
}

Routine C_DrownLifeBuoy::rescueAnimal() {
  co_await seconds(kGrabTime);
  f_ScaleRope(0);
}

}  // namespace game
