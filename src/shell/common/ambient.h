#pragma once

#include "shell/common/game.h"

// Scenery that moves by itself. Each moves its own object, and starts afresh whenever it is switched on.

namespace game {

struct CalmWavesData {
  float m_range;  // units to each side
  float m_time;   // seconds of half a swing
};

class C_CalmWaves : public Behaviour<CalmWavesData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetPosition() { object().setLocalPosition({-m_range, 0, 0}); }
  void f_Move() { start("move", move()); }

 private:
  void onEnable() override;
  Routine move();
};

struct DolphinData {
  Skeleton& mh_SkelAnimation;
  int m_startPause;   // seconds before the first leap
  int m_repeatPause;  // seconds from one leap's start to the next
};

class C_Dolphin : public Behaviour<DolphinData> {
 public:
  using Behaviour::Behaviour;

  void f_StartPause() { start("startPause", startPause()); }
  void f_Play() { start("play", play()); }

 private:
  void onEnable() override;
  Routine startPause();
  Routine play();
};

struct GullsData {
  Curve m_animX;
  Curve m_animY;
};

class C_Gulls : public Behaviour<GullsData> {
 public:
  using Behaviour::Behaviour;

  void f_Move() { start("move", move()); }

 private:
  void onAwake() override { m_StartCoord = object().localPosition(); }
  void onEnable() override { f_Move(); }
  Routine move();

  Vec3 m_StartCoord{};
};

struct SkyStarData {
  Sprite& mh_objSpriteRendThis;
  float m_scaleDefault, m_scaleMin, m_scaleMax;
  float m_alphaDefault, m_alphaMin, m_alphaMax;
  float m_speedMax, m_speedMin;  // seconds of half a twinkle
};

class C_SkyStar : public Behaviour<SkyStarData> {
 public:
  using Behaviour::Behaviour;

  void f_StartStar();
  void f_ResetStar() { show(m_scaleDefault, m_alphaDefault); }
  void f_Light(float _speed, float _scale, float _alpha) { start("light", light(_speed, _scale, _alpha)); }

 private:
  void onEnable() override { f_StartStar(); }
  Routine light(float duration, float scale, float alpha);
  void show(float scale, float alpha);
};

/// Its picture must look the same after half a turn, when it jumps back.
class C_Sun : public Component {
 public:
  void f_Reset();
  void f_Shine();

 private:
  void onEnable() override;
  Routine rotateSun();
  Routine scaleSun();
};

}  // namespace game
