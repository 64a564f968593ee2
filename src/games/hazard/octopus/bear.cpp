/*
 * Steers the rider between lanes, and handles bumps and the breathing sound. update() turns a
 * press into a lane for steer(), which decides whether it counts before f_ChangeLane() starts the
 * glide. A bump sends the course backwards through the rocks pool until the bear's animation is
 * over, and steer() reads that direction.
 */
#include "games/hazard/octopus/bear.h"

#include "shell/audio/audio.h"

namespace game {
namespace {

constexpr Damping kLaneChange{.smoothTime = 0.2f, .maxSpeed = 0.5f};
constexpr float kBreathTime = 5;  // seconds

constexpr float kRiderX = -0.75f;
Vec3 placeIn(const LaneHeights& lanes, int lane) { return {kRiderX, lanes.of(lane), 0}; }

}  // namespace

void C_OctopusBear::f_ResetLevel() {
  object().setPosition(placeIn(m_riderLanes, kMiddleLane));
  m_bubblesTimer = 0;
  swim();
}

void C_OctopusBear::swim() {
  mh_SkelAnimationBear.loop("swim");
  mh_SkelAnimationOctopus.loop("swim");
}

void C_OctopusBear::update() {
  if (pointer().pressed) steer(f_DefineLane(pointer().position.y));
  m_bubblesTimer += frameTime();
  if (m_bubblesTimer < kBreathTime) return;
  m_bubblesTimer = 0;
  C_Audio::f_PlayFX(Fx::Aqualung);
}

// Until both tips are done, only the tap that a tip asks for counts.
void C_OctopusBear::steer(int lane) {
  // The rider can't change lanes while a bump is throwing him back.
  if (mc_OctopusRocksPool.f_GetDirection() == -1) return;
  const size_t tip = mc_OctopusHelp.nextTip();
  if (tip == C_OctopusHelp::kTipCount) return f_ChangeLane(lane);
  // Between the tips nextTip() is 1 with no hand showing, so taps are dropped until the second tip
  // comes up.
  const bool isAskedFor = mc_OctopusHelp.f_GetShowingState() && lane == mc_OctopusHelp.f_GetLanesHelp(tip);
  // A glide in progress has to finish before a tip can be answered.
  if (!isAskedFor || isRunning("changeLane")) return;
  f_ChangeLane(lane);
  mc_OctopusHelp.f_InteruptHelp(tip);
}

void C_OctopusBear::f_ChangeLane(int _lane) {
  stop("changeLane");
  C_Audio::f_PlayFX(Fx::Aqualung);
  mh_objBubblesUpDown.play();
  start("changeLane", glide(object(), placeIn(m_riderLanes, _lane), kLaneChange));
}

void C_OctopusBear::onTrigger(Collider& other) {
  if (!other.hasTag("predator")) return;
  f_HitByFish();
  other.object().find<C_OctopusFish>()->f_RunAway();
}

// A second bump takes over from the first, whose end would otherwise cut it short.
void C_OctopusBear::f_HitByFish() {
  stop("hitByFish");
  start("hitByFish", hitByFish());
}

Routine C_OctopusBear::hitByFish() {
  mc_OctopusRocksPool.f_Move(-1);
  C_Audio::f_PlayFX(Fx::HitFish);
  C_Audio::f_PlayFX(Fx::Aqualung);
  mh_objBubblesHit.play();
  mh_SkelAnimationOctopus.playOnce("bump");
  co_await mh_SkelAnimationBear.play("bump");
  swim();
  mc_OctopusRocksPool.f_Move(1);
}

}  // namespace game
