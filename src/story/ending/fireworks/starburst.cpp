/*
 * Draws a burst of sparks with tails, and a flash that is mirrored on the water. Nothing is stored
 * for each spark: its place is worked out from `step_`, which runs from 0 to 1.
 */
#include "story/ending/fireworks/starburst.h"

#include "engine/render/draw_list.h"

namespace game {

void Starburst::play() {
  // Kept apart from the object, which may move on while the sparks fly.
  middle_ = object().position();
  step_ = 0;
}

void Starburst::onDisable() {
  Renderer::onDisable();
  step_ = 1;
}

Vec2 Starburst::sparkAt(Vec2 rest, float step) const {
  // With a braking of 3, a spark has covered 95% of its way at step 1.
  return middle_ + rest * (1 - std::exp(-m_look.braking * step)) + m_look.droop * (step * step);
}

void Starburst::addQuads(DrawList& list) const {
  if (step_ >= 1) return;
  addFlash(list);

  // With a `fadeOut` of 0.25, step 0.9 leaves 0.4.
  const float left = std::min((1 - step_) / m_look.fadeOut, 1.0f);
  const Color tailColor = withAlpha(m_color, left);
  const Color sparkColor = lerp(m_color, kWhite, m_look.whiteHeat);
  for (const Vec2 rest : m_shape) {
    const Vec2 at = sparkAt(rest, step_);
    // Held at 0, so no tail reaches back before the burst.
    const Vec2 way = at - sparkAt(rest, std::max(step_ - m_look.tailLag, 0.0f));
    const float heading = std::atan2(way.y, way.x) * kDegreesPerRadian;
    list.add(m_tail, Affine::of(at, heading, {glm::length(way) / m_tail.bounds.size().x, 1}), tailColor);
    list.add(m_spark, Affine::of(at, 0, Vec2{left}), sparkColor);
  }
}

void Starburst::addFlash(DrawList& list) const {
  if (step_ >= m_look.flashTime) return;
  const Color light = withAlpha(m_color, m_look.brightest * (1 - step_ / m_look.flashTime));
  list.add(m_glow, Affine::of(middle_, 0, m_look.flashScale), light);
  list.add(m_glow, Affine::of({middle_.x, m_shineY}, 0, m_look.shineScale), light);
}

}  // namespace game
