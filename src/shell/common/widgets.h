#pragma once

#include "shell/common/game.h"

namespace game {

struct BoxData {
  std::array<const Picture*, kBoxCount> mmh_boxSprites;
  Sprite& mh_objThisSprRend;
};

/// The gift box that the ship carries.
class C_Box : public Behaviour<BoxData> {
 public:
  using Behaviour::Behaviour;

  void f_SetBoxType(BoxType _type) { mh_objThisSprRend.picture = mmh_boxSprites.at(indexOf(_type)); }
  void f_ResetBox();
  Sprite& sprite() const { return mh_objThisSprRend; }
};

struct TalkCloudScaleData {
  Curve m_animCurve;
  float m_time;               // seconds of one pulse
  bool m_isMoveless = false;  // pulses by itself whenever it is on
};

/// The gentle pulse of a speech cloud.
class C_TalkCloudScale : public Behaviour<TalkCloudScaleData> {
 public:
  using Behaviour::Behaviour;

  void f_StartPulsingScale() { start("startPulsingScale", startPulsingScale()); }
  /// The scale stays where it is.
  void f_StopScale() { stop("startPulsingScale"); }

 private:
  void onEnable() override;
  Routine startPulsingScale();
};

// clang-format off
enum class Anchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

struct BorderAutoData {
  Anchor me_position;
};

/// Puts its object at the screen's left edge, centre or right edge, once. Only the three middle anchors act.
class C_BorderAuto : public Behaviour<BorderAutoData> {
 public:
  using Behaviour::Behaviour;

 private:
  void onAwake() override;
};

struct SpineMeshData {
  Skeleton& mh_objSkeletonAimation;
};

/// Holds a skeleton's animation still while it is out of view.
class C_SpineMesh : public Behaviour<SpineMeshData> {
 public:
  using Behaviour::Behaviour;

 private:
  void update() override { mh_objSkeletonAimation.isAnimating = mh_objSkeletonAimation.isVisible(); }
};

struct SpineAlphaData {
  Renderer& meshRenderer;
  int alpha;  // percent
};

/// Drives a skeleton's opacity from a percentage.
class SpineAlpha : public Behaviour<SpineAlphaData> {
 public:
  using Behaviour::Behaviour;
  using SpineAlphaData::alpha;

 private:
  void update() override { meshRenderer.color = withAlpha(kWhite, static_cast<float>(alpha) / 100); }
};

}  // namespace game
