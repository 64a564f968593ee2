/*
 * Takes a firework from its launch point through its rise, burst and fade. Each stage starts the
 * next, and `m_isActive` stays true throughout, which keeps the pool from choosing it again.
 */
#include "story/ending/fireworks/firework.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {

void C_TalkEndBox1_BoxFirework::f_ResetFirework() {
  stopAll();
  m_isActive = false;
  mh_objThisSprRend.picture = mm_Firework.at(0);
  // Clear and at no size, the burst stays unseen while only the trail rises. After a show the fade
  // has left the alpha at 0, so a new launch needs no reset.
  mh_objThisSprRend.color = withAlpha(m_color, 0);
  object().setPosition(mh_objFireworkPos.position());
  object().setLocalScale(Vec3{0});
}

void C_TalkEndBox1_BoxFirework::f_StartFirework() {
  stopAll();
  m_isActive = true;
  mh_objThisParticle.play();
  C_Audio::f_PlayFX(Fx::Firework);
  start("startFirework", startFirework());
}

Routine C_TalkEndBox1_BoxFirework::startFirework() {
  constexpr Range kSkyX{-1, 1};
  constexpr Range kSkyY{0.4f, 0.6f};
  constexpr float kRiseRate = 1.125f;
  const Vec3 target{random().real(kSkyX), random().real(kSkyY), 0};
  co_await slide(object(), mh_objFireworkPos.position(), target, kRiseRate, ease::coserp);
  f_FireworkAnimation();
}

void C_TalkEndBox1_BoxFirework::f_FireworkAnimation() {
  mh_objThisParticle.stop();
  mh_objSparks.play();
  // The flip-book runs beside the growth and fade and has no end of its own; the `stopAll` of the
  // next launch or reset ends it.
  f_ChangeSprites();
  start("fireworkAnimation", fireworkAnimation());
}

Routine C_TalkEndBox1_BoxFirework::fireworkAnimation() {
  constexpr float kFadeRate = 0.33f;
  constexpr Vec3 kSinking{0, -0.1f, 0};
  co_await animate(1, [this](float step) {
    object().setLocalScale(flatScale(step));
    mh_objThisSprRend.color.a = step;
  });
  // Read once, so that the sinking is measured from a fixed point and does not add up from frame
  // to frame.
  const Vec3 from = object().position();
  co_await animate(kFadeRate, [&](float step) {
    object().setPosition(from + kSinking * step);
    mh_objThisSprRend.color.a = 1 - step;
  });
  m_isActive = false;
}

Routine C_TalkEndBox1_BoxFirework::changeSprites() {
  constexpr float kFrameTime = 0.15f;  // seconds
  // Three pictures play as 0, 1, 2, 0, and so on.
  for (size_t frame = 0;; frame = (frame + 1) % mm_Firework.size()) {
    mh_objThisSprRend.picture = mm_Firework[frame];
    co_await seconds(kFrameTime);
  }
}

}  // namespace game
