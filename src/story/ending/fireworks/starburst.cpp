#include "story/ending/fireworks/starburst.h"

#include "engine/render/draw_list.h"

namespace game {

void Starburst::play() {
  middle_ = object().position();
  step_ = 0;
}

void Starburst::onDisable() {
  Renderer::onDisable();
  step_ = 1;
}

Vec2 Starburst::sparkAt(Vec2 rest, float step) const {
  constexpr float kBraking = 7;
  constexpr Vec2 kDroop{0, -0.13f};
  return middle_ + rest * (1 - std::exp(-kBraking * step)) + kDroop * (step * step);
}

void Starburst::addQuads(DrawList& list) const {
  constexpr float kTailLag = 0.2f;  // shares of the time
  constexpr float kFadeOut = 0.3f;
  constexpr float kWhiteHeat = 0.45f;  // how much paler a spark is than its tail
  if (step_ >= 1) return;
  addFlash(list);

  const float left = std::min((1 - step_) / kFadeOut, 1.0f);
  const Color tailColor = withAlpha(m_color, left);
  const Color sparkColor = lerp(m_color, kWhite, kWhiteHeat);
  for (const Vec2 rest : m_shape) {
    const Vec2 at = sparkAt(rest, step_);
    const Vec2 way = at - sparkAt(rest, std::max(step_ - kTailLag, 0.0f));
    const float heading = std::atan2(way.y, way.x) * kDegreesPerRadian;
    list.add(m_tail, Affine::of(at, heading, {glm::length(way) / m_tail.bounds.size().x, 1}), tailColor);
    list.add(m_spark, Affine::of(at, 0, Vec2{left}), sparkColor);
  }
}

// Soft and faint, so that a volley never strobes.
void Starburst::addFlash(DrawList& list) const {
  constexpr float kFlashTime = 0.35f;  // share of the time
  constexpr float kBrightest = 0.5f;
  constexpr Vec2 kFlashScale{2.6f};
  constexpr Vec2 kShineScale{4, 1.1f};
  if (step_ >= kFlashTime) return;
  const Color light = withAlpha(m_color, kBrightest * (1 - step_ / kFlashTime));
  list.add(m_glow, Affine::of(middle_, 0, kFlashScale), light);
  list.add(m_glow, Affine::of({middle_.x, m_shineY}, 0, kShineScale), light);
}

}  // namespace game
