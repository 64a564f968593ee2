#include "games/helping/drown/animal.h"

#include "games/helping/drown/animals_pool.h"
#include "games/helping/drown/help.h"
#include "games/helping/drown/life_buoy.h"
#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr float kFloatRadius = 0.1f;
constexpr float kFloatRate = 0.25f;
constexpr int kTowedOrder = 7;
constexpr Sorting kOnDeck{Layer::Bear, 4};

}  // namespace

// Each begins somewhere else in its animation, so that they bob out of step.
void C_DrownAnimal::onAwake() {
  constexpr int kStartFrames = 40;
  constexpr float kFramesPerSecond = 30;
  mh_skelAnimation.loop("inWater1");
  mh_skelAnimation.setTrackTime(static_cast<float>(random().integer(0, kStartFrames)) / kFramesPerSecond);
}

void C_DrownAnimal::onStart() {
  C_Audio::f_PlayVCSecondary(m_audioClipNumb, m_audioSourceNumb, true);
  f_ToFloat();
}

void C_DrownAnimal::f_ToFloat() { start("toFloat", drift(object(), kFloatRadius, kFloatRate)); }

void C_DrownAnimal::f_Follow() {
  stop("toFloat");
  C_Audio::f_StopVCSecondary(m_audioSourceNumb);
  mc_DrownHelp->f_HideHelp();
  mh_skelAnimation.sorting.order = kTowedOrder;
  start("follow", follow());
}

Routine C_DrownAnimal::follow() {
  mh_skelAnimation.playOnce("inWater2");
  mh_skelAnimation.queueLoop("inWater3");
  const auto ring = [this] { return Vec2(mh_objAnimalPoint.position()); };
  co_await drawIn(object(), ring, m_drawInRate);
  while (true) {
    object().setPosition(mh_objAnimalPoint.position());
    co_await nextFrame();
  }
}

void C_DrownAnimal::onTrigger(Collider& other) {
  if (other.hasTag("ship")) f_GetRescued();
}

void C_DrownAnimal::f_GetRescued() {
  stop("follow");
  mc_DrownAnimalsPool->countRescue();
  mh_collider.setEnabled(false);
  m_isRescued = true;
  mc_DrownLifeBuoy->f_SetSprite(0);
  mh_skelAnimation.sorting = kOnDeck;
  C_Audio::f_PlayVCSecondary(Voice::CatchThing_0, m_audioSourceNumb, false);
  start("getRescued", getRescued());
}

// It steps from the rope's end onto its deck spot while it cheers.
Routine C_DrownAnimal::getRescued() {
  constexpr float kStepAboardRate = 4;   // a quarter of a second, or longer to a far spot
  constexpr float kStepAboardSpeed = 3;  // units a second on average, at most
  const Vec3 deck = mc_DrownShipPoints.f_GetFreePoint();
  mh_skelAnimation.setToSetupPose();  // or its ring and ripples would fade out on deck
  TrackEntry happy = mh_skelAnimation.play("happy");
  const float rate = rateWithin(kStepAboardRate, distance2D(object().position(), deck), kStepAboardSpeed);
  co_await slide(object(), object().position(), deck, rate, ease::smooth);
  co_await happy;
  mh_skelAnimation.loop("idle");
  mc_DrownHelp->f_StartTimer();
}

}  // namespace game
