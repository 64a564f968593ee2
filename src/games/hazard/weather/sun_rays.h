#pragma once

#include "shell/common/game.h"

namespace game {

struct SunRaysData {
  Curve m_AnimAlpha;
  Curve m_animPosX;
  std::vector<Sprite*> mmh_objRaysSprRend;  // their objects rest at the world's origin
  float m_fadeTime;                         // seconds of one shimmer
  float m_moveTime;                         // seconds of one sway
};

/// Sunbeams that shimmer and sway once the sky has cleared.
class SunRays : public Behaviour<SunRaysData> {
 public:
  SunRays(SunRaysData data, Color tint) : Behaviour(std::move(data)), tint_(tint) {}

  void f_ResetRays();
  void f_Fade() { start("fade", fade()); }
  void f_Move() { start("move", move()); }
  void f_ShowRays();

 private:
  Routine fade();
  Routine move();
  void setAlpha(float alpha);
  void setOffset(float x);

  Color tint_;
};

}  // namespace game
