#pragma once

#include "shell/common/game.h"

namespace game {

struct ScrollerData {
  C_Enums::Direction me_direction = C_Enums::Direction::left;
  float m_speed;  // units a second
  Vec3 m_zeroPosition{};
};

/// Moves its own object by itself. Its scene's root resets and starts it on every entry.
class Scroller : public Behaviour<ScrollerData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() { object().setLocalPosition(m_zeroPosition); }
  void f_StartLevel();

  /// 1 is forward, -1 backward; anything else stands still.
  void f_SetDirection(int dir) { m_movingDirection = dir; }
  int f_GetDirection() const { return m_movingDirection; }

 protected:
  int m_movingDirection = 0;
  Vec3 m_scrollDirection{};
};

struct ScrollBgData {
  float m_tileSize;  // units after which the strip's picture repeats
  bool m_isLocal = true;
};

/// An endless strip: it slides, and jumps back by a tile when it has travelled one.
class C_ScrollBg : public Behaviour<ScrollBgData, Scroller> {
 public:
  C_ScrollBg(ScrollBgData data, ScrollerData scroller) : Behaviour(data, scroller) {}

 private:
  void update() override;
  void wrap();
};

struct ThunderCloudsData {
  float m_distance;  // the upper world height; the lower is 0
};

/// Storm clouds that bob between two heights.
class C_ThunderClouds : public Behaviour<ThunderCloudsData, Scroller> {
 public:
  C_ThunderClouds(ThunderCloudsData data, ScrollerData scroller) : Behaviour(data, scroller) {}

 private:
  void update() override;
};

}  // namespace game
