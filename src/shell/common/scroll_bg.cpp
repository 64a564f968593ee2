/*
 * Slides background strips and bobs storm clouds, a step each frame. `f_StartLevel` must run
 * first, as it sets the direction that `update` multiplies by speed and frame time.
 */
#include "shell/common/scroll_bg.h"

namespace game {
namespace {

using enum C_Enums::Direction;

struct Heading {
  C_Enums::Direction direction;
  Vec3 unit;
};

constexpr std::array<Heading, indexOf(count)> kUnitVectors{{
    {up, {0, 1, 0}},
    {down, {0, -1, 0}},
    {left, {-1, 0, 0}},
    {right, {1, 0, 0}},
}};
// The table is read by the direction's number, so its rows must keep the enum's order.
static_assert(isInEnumOrder(kUnitVectors, &Heading::direction));

}  // namespace

void Scroller::f_StartLevel() {
  f_ResetLevel();
  m_movingDirection = 1;
  m_scrollDirection = kUnitVectors.at(indexOf(me_direction)).unit;
}

void C_ScrollBg::update() {
  if (std::abs(m_movingDirection) != 1) return;
  wrap();
  object().translate(m_scrollDirection * (static_cast<float>(m_movingDirection) * m_speed * frameTime()));
}

void C_ScrollBg::wrap() {
  const Vec3 at = m_isLocal ? object().localPosition() : object().position();
  const auto jumpTo = [this](Vec3 to) { m_isLocal ? object().setLocalPosition(to) : object().setPosition(to); };

  if (m_movingDirection == -1) {
    if (at.x >= 0) jumpTo({-m_tileSize, at.y, at.z});
  } else if (m_scrollDirection.x * at.x >= m_tileSize) {
    jumpTo(Vec3{0});
  } else if (!m_isLocal && m_scrollDirection.x > 0 && at.x <= 0) {
    jumpTo({m_tileSize, at.y, at.z});
  }
}

void C_ThunderClouds::update() {
  if (std::abs(m_movingDirection) != 1) return;
  object().translate({0, static_cast<float>(m_movingDirection) * m_speed * frameTime(), 0});
  const float height = object().position().y;
  // Each limit counts only on the way towards it, so overshooting one cannot turn the clouds back
  // twice.
  if (m_movingDirection == 1 ? height >= m_distance : height <= 0) m_movingDirection = -m_movingDirection;
}

}  // namespace game
