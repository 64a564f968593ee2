/*
 * Each piece of scenery is set going by onEnable, which starts its named routines. The waves, the
 * gulls and the sun then loop without end, the dolphin waits once before its loop, and a star
 * starts itself anew after each twinkle with fresh random values.
 */
#include "shell/common/ambient.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {

void C_CalmWaves::onEnable() {
  f_ResetPosition();
  f_Move();
}

Routine C_CalmWaves::move() {
  // Turning the sign round makes each swing begin where the last one ended: with a range of 2 it
  // goes from -2 to 2, then from 2 to -2.
  for (float from = -m_range;; from = -from) {
    co_await animate(1 / m_time, [this, from](float step) {
      object().setLocalPosition({lerp(from, -from, smoothstep(step)), 0, 0});
    });
  }
}

void C_Dolphin::onEnable() {
  // Its leap ends out of sight, which is where it waits for the first one.
  mh_SkelAnimation.playOnce("action");
  mh_SkelAnimation.setTrackTime(mh_SkelAnimation.currentAnimation()->duration);
  f_StartPause();
}

Routine C_Dolphin::startPause() {
  co_await seconds(static_cast<float>(m_startPause));
  f_Play();
}

Routine C_Dolphin::play() {
  while (true) {
    mh_SkelAnimation.setToSetupPose();
    // A leap out of view still runs, but silently.
    if (mh_SkelAnimation.isVisible()) C_Audio::f_PlayFX(Fx::Dolphin);
    mh_SkelAnimation.playOnce("action");
    co_await seconds(static_cast<float>(m_repeatPause));
  }
}

Routine C_Gulls::move() {
  constexpr float kLapTime = 32;  // seconds
  while (true) {
    co_await animate(1 / kLapTime, [this](float step) {
      // The curves are offsets from the starting place. They should end at the values they begin
      // with, or the gulls jump at the end of a lap.
      object().setLocalPosition(m_StartCoord + Vec3{m_animX(step), m_animY(step), 0});
    });
  }
}

// A star that shrinks dims, and one that grows brightens.
void C_SkyStar::f_StartStar() {
  f_ResetStar();
  Random& chance = world().cosmeticRandom();
  const float duration = chance.real(m_speedMin, m_speedMax);
  const float scale = chance.real(m_scaleMin, m_scaleMax);
  f_Light(duration, scale,
          scale < m_scaleDefault ? chance.real(m_alphaMin, m_alphaDefault) : chance.real(m_alphaDefault, m_alphaMax));
}

Routine C_SkyStar::light(float duration, float scale, float alpha) {
  const auto blend = [this, scale, alpha](float k) {
    show(lerp(m_scaleDefault, scale, k), lerp(m_alphaDefault, alpha, k));
  };
  co_await animate(1 / duration, [&blend](float step) { blend(smoothstep(step)); });
  co_await animate(1 / duration, [&blend](float step) { blend(1 - smoothstep(step)); });
  // Both halves meet the default look at their outer ends, so new values can be drawn here without
  // a jump.
  f_StartStar();
}

void C_SkyStar::show(float scale, float alpha) {
  object().setLocalScale(flatScale(scale));
  mh_objSpriteRendThis.color = withAlpha(kWhite, alpha);
}

void C_Sun::onEnable() {
  f_Reset();
  f_Shine();
}

void C_Sun::f_Reset() {
  object().setLocalScale(Vec3{1});
  object().setRotation(kNoRotation);
}

void C_Sun::f_Shine() {
  start("scaleSun", scaleSun());
  start("rotateSun", rotateSun());
}

Routine C_Sun::rotateSun() {
  // A rate of 0.025 a second makes 40 seconds for half a turn.
  constexpr float kRate = 0.025f;
  while (true) co_await animate(kRate, [this](float step) { object().setRotation(turnZ(180 * step)); });
}

Routine C_Sun::scaleSun() {
  constexpr Vec3 kSwollen = flatScale(1.1f);
  while (true) {
    co_await resize(object(), Vec3{1}, kSwollen, 1);
    co_await resize(object(), kSwollen, Vec3{1}, 1);
  }
}

}  // namespace game
