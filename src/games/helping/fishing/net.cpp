/*
 * Casts the net and brings it back as a chain of routines: throwRope stretches the rope,
 * catchFishes opens and closes the net, and pullRope draws it in. The collider is on only for a
 * moment in the middle step, and fish that touch it then report through f_IncreaseCatchedNumber.
 * m_isCatched decides the cub's reaction to this throw, while m_catchedNumber is kept until the
 * pool credits it.
 */
#include "games/helping/fishing/net.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr size_t kOpen = 0;
constexpr size_t kClosed = 1;
constexpr float kFoldedScale = 0.25f;
constexpr float kOpeningRate = 4;
constexpr float kCatchTime = 0.05f;  // seconds
constexpr float kClosingTime = 0.05f;

}  // namespace

void C_FishingNet::f_ResetNet() {
  mh_collider.setEnabled(false);
  f_ResetCatchedNumber();
  mh_skelAnimation.loop("catchFish1");
  mh_objNetTransf.setLocalScale(Vec3{1});
  mc_FishingStarBucket.hideStar();
  stow();
}

void C_FishingNet::lateUpdate() {
  for (Object* follower : {&mh_objNetTransf, &mh_objFloatTransf})
    follower->setPosition(mh_objNetPointTransf.position());
}

void C_FishingNet::stow() {
  resetRope();
  m_isCatched = false;
  mh_objNetSprRend.picture = nullptr;
}

void C_FishingNet::f_IncreaseCatchedNumber() {
  m_isCatched = true;
  ++m_catchedNumber;
}

void C_FishingNet::f_ScaleRope(float distance) {
  m_isScaling = true;
  // During the celebration the cub's animation is left alone, here and in pullRope.
  if (!isCelebrating()) mh_skelAnimation.loop("catchFish2");
  start("scale", distance != 0 ? throwRope(distance) : pullRope());
}

Routine C_FishingNet::throwRope(float distance) {
  C_Audio::f_PlayFX(Fx::ScaleNetMinus);
  co_await stretch(kScalePerUnit * distance);
  f_CatchFishes();
}

Routine C_FishingNet::catchFishes() {
  mh_objNetSprRend.picture = mm_netSprite[kOpen];
  co_await resize(mh_objNetTransf, flatScale(kFoldedScale), Vec3{1}, kOpeningRate, ease::sinerp);
  mh_collider.setEnabled(true);
  // This wait and the next make 0.1 seconds, the same as kStartleTime in fish.cpp, after which a
  // caught fish starts to follow. Change them together.
  co_await seconds(kCatchTime);
  mh_collider.setEnabled(false);
  co_await seconds(kClosingTime);
  mh_objNetSprRend.picture = mm_netSprite[kClosed];
  f_ScaleRope(0);
}

Routine C_FishingNet::pullRope() {
  C_Audio::f_PlayFX(Fx::ScaleNetPlus);
  co_await stretch(0);
  // Must come before stow, which clears the m_isCatched that react reads.
  if (!isCelebrating()) react();
  stow();
}

void C_FishingNet::react() {
  if (m_isCatched) {
    const Voice cheer = anyVoice(random(), Voice::CatchFish_0, Voice::CatchFish_2);
    C_Audio::f_PlayVCBear(cheer, false);
    mh_skelAnimation.playOnce(cheer == Voice::CatchFish_1 ? "happy3" : "happy2");
  } else {
    C_Audio::f_PlayVCBear(anyVoice(random(), Voice::Miss_0, Voice::Miss_2), false);
    mh_skelAnimation.playOnce("sad");
  }
  mh_skelAnimation.queueLoop("catchFish1");
}

}  // namespace game
