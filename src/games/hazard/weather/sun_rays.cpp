/*
 * Runs two endless loops over the same sprites, one writing alpha and the other x, so they can
 * overlap without disturbing each other.
 */
#include "games/hazard/weather/sun_rays.h"

#include "shell/common/math.h"

namespace game {
namespace {

constexpr float kRestAlpha = 0.25f;

}  // namespace

void SunRays::f_ResetRays() {
  setAlpha(kRestAlpha);
  setOffset(0);
}

void SunRays::f_ShowRays() {
  f_Fade();
  f_Move();
}

Routine SunRays::fade() {
  while (true) {
    // The curve's weight falls as the step grows: at 0 the alpha is the curve's own value, at 1 it
    // is 0.25, the resting alpha.
    co_await animate(1 / m_fadeTime, [this](float step) { setAlpha(lerp(m_AnimAlpha(step), kRestAlpha, step)); });
  }
}

Routine SunRays::move() {
  while (true) {
    co_await animate(1 / m_moveTime,
                     [this](float step) { setOffset(lerp(m_animPosX(step), 0, C_Math::SemiCircle(0, 1, step))); });
  }
}

void SunRays::setAlpha(float alpha) {
  for (Sprite* ray : mmh_objRaysSprRend) ray->color = withAlpha(tint_, alpha);
}

void SunRays::setOffset(float x) {
  for (Sprite* ray : mmh_objRaysSprRend) ray->object().setPosition({x, 0, 0});
}

}  // namespace game
