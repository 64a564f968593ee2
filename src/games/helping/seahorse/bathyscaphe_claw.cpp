/*
 * Lowers and raises the claw, picks up a material and sets it into the house. Each stroke goes
 * down and then up, with `useClaw` run at both ends to grip or release. A gripped part follows the
 * claw through `pickUp` and `carrying`, which run beside the rope's own routine and learn of the
 * release from `m_isHookEmpty`. Then `putDown` flies the part to its place, and the last part
 * built ends the scene.
 */
#include "games/helping/seahorse/bathyscaphe.h"
#include "games/helping/seahorse/help.h"
#include "shell/audio/audio.h"
#include "shell/common/motions.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

// How far the claw is lowered; the rope's scale is twice that.
constexpr float kEmptyDepth = 0.4f;
constexpr float kDeepDepth = 0.575f;
constexpr float kLoadedDepth = 0.2f;
constexpr float kScalePerDepth = 2;
constexpr size_t kDeepPart = 4;  // the one that lies lowest

constexpr float kMaterialReach = 0.1f;  // units around the catch point
constexpr float kHouseReach = 0.2f;
// Higher than the orders 1 to 6 that the pool gives to materials at rest.
constexpr int kCarriedOrder = 11;
constexpr float kFlightRate = 1;
constexpr float kAdmireTime = 2;  // seconds

}  // namespace

void C_SeahorseBathyscaphe::f_HookAction() {
  if (!m_isHookEmpty) return f_ScaleRope(kLoadedDepth);
  // Part 4 is offered once four parts stand, so the count also tells that it is next: the rope's
  // scale then goes to 2 * 0.575 = 1.15 instead of 0.8.
  f_ScaleRope(mc_SeahorseHouse.f_GetCompletedNumber() == kDeepPart ? kDeepDepth : kEmptyDepth);
}

void C_SeahorseBathyscaphe::f_ScaleRope(float _scale) {
  m_isScaling = true;
  start("scale", scale(_scale));
}

Routine C_SeahorseBathyscaphe::scale(float _scale) {
  const bool isLowering = _scale > 0;
  mh_skelAnimationBear.loop("catch_things2");
  C_Audio::f_PlayTimedLoop(isLowering ? Loop::ScaleRopePlus : Loop::ScaleRopeMinus);
  // Only an empty claw moves its jaws here; a loaded one stays shut until `putDown` opens it.
  if (m_isHookEmpty) isLowering ? mh_objHook.f_OpenHook() : mh_objHook.f_CloseHook();
  co_await stretch(kScalePerDepth * _scale);

  useClaw();
  C_Audio::f_StopTimedLoop();
  // The upward stroke is a fresh `scale` routine, and `m_isScaling` stays true across both, so
  // taps are ignored until the rope is up.
  if (isLowering) co_return f_ScaleRope(0);
  mh_skelAnimationBear.playOnce("catch_things1");
  m_isScaling = false;
}

Routine C_SeahorseBathyscaphe::stretch(float length) {
  const auto show = [this](float shown) {
    mh_objRopeTransf.setLocalScale({1, shown, 1});
    mh_objHook.object().setPosition(mh_objHookPointTransf.position());
  };
  float velocity = 0;
  // `left` is signed: going from 0 to 0.8 it starts at -0.8, and going back to 0 it starts at 0.8.
  // The length shown is the target plus what is left.
  for (float left = mh_objRopeTransf.localScale().y - length; std::abs(left) > kArrived;) {
    left = smoothDamp(left, 0, velocity, {m_smoothTime, m_maxSpeed}, frameTime());
    show(length + left);
    co_await nextFrame();
  }
  show(length);
}

void C_SeahorseBathyscaphe::useClaw() {
  const Vec2 claw = mh_objCatchPointTransf.position();
  if (!m_isHookEmpty) {
    m_isHookEmpty = hitsAt(claw, kHouseReach).taggedThrough("house") != nullptr;  // `carrying` then lets go
  } else if (const Collider* material = hitsAt(claw, kMaterialReach).taggedThrough("housePart")) {
    f_PickUpPart(*material->object().find<C_SeahorseHousePart>());
  }
}

void C_SeahorseBathyscaphe::f_PickUpPart(C_SeahorseHousePart& part) {
  m_partNumber = part.f_GetPartNumber();
  m_isHookEmpty = false;
  mc_SeahorseHelp->postpone();
  start("pickUp", pickUp(part));
}

// Materials share a stop, so they seldom lie right under the claw: the closing jaws draw them in.
Routine C_SeahorseBathyscaphe::pickUp(C_SeahorseHousePart& part) {
  mh_objHook.f_CloseHook();
  part.sprite().sorting.order = kCarriedOrder;
  // A function rather than a fixed point, because the claw rises while the part glides.
  const auto underClaw = [this, &part] { return part.hangingFrom(mh_objCatchPointTransf.position()); };
  co_await drawIn(part.object(), underClaw, m_drawInRate);
  f_Carrying(part);
}

Routine C_SeahorseBathyscaphe::carrying(C_SeahorseHousePart& part) {
  while (!m_isHookEmpty) {
    part.object().setPosition2D(part.hangingFrom(mh_objCatchPointTransf.position()));
    co_await nextFrame();
  }
  f_PutDownPart(part);
}

void C_SeahorseBathyscaphe::f_PutDownPart(C_SeahorseHousePart& part) {
  // Holds the vessel at its stop until `completePart`, as `f_MoveToPoint` refuses travel
  // meanwhile.
  m_isUpDown = true;
  mc_SeahorseMaterialsPool.f_SetColliderState(part.f_GetPartNumber(), false);  // or the claw could take it again
  mc_SeahorseHelp->postpone();
  start("putDown", putDown(part));
}

Routine C_SeahorseBathyscaphe::putDown(C_SeahorseHousePart& part) {
  Object& material = part.object();
  const Vec3 from = material.position();
  const Vec3 to = mc_SeahorseHouse.f_GetPart(part.f_GetPartNumber()).position();
  const float angle = eulerAngles(material.rotation()).z;
  mh_objHook.f_OpenHook();
  co_await animate(kFlightRate, [&](float step) {
    material.setPosition(C_Math::Coserp(from, to, step));
    material.setRotation(turnZ(C_Math::Clerp(angle, 0, ease::coserp(step))));
  });
  completePart(part.f_GetPartNumber());
  // `completePart` has just marked the part as built, so only the sixth one gets past here.
  if (!mc_SeahorseHouse.f_CheckState()) co_return;

  C_GameScenes::f_WinStop();
  co_await seconds(kAdmireTime);
  mc_SeahorseMaterialsPool.f_SetInactive();
  C_GameScenes::f_ChangeScene(SceneType::levelSeahorse, SceneType::talkSeahorseEnd, kFirstTime, kCompleted);
}

void C_SeahorseBathyscaphe::completePart(size_t partNumber) {
  C_Audio::f_PlayFX(Fx::BoxSparks);
  C_Audio::f_PlayVCBear(anyVoice(random(), Voice::CatchThing_1, Voice::CatchThing_2), false);
  mh_skelAnimationBear.playOnce("catch_things3");
  mh_skelAnimationBear.queueLoop("catch_things1");
  mc_SeahorseHouse.build(partNumber);
  m_isUpDown = false;
  mh_objHook.f_CloseHook();
}

}  // namespace game
