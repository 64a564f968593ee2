#pragma once

#include <optional>

#include "shell/common/motions.h"

namespace game {

struct CrystalData {
  Sprite& mh_objThisSprRend;
  Sprite& mh_objGlowingSprRend;  // its object is on once the crystal is placed
  Object& mh_objParentTransf;    // its seat in the box
  Collider& mh_collider;
  Curve mh_GlowingAnimCurve;  // over one pulse: 0 is the full glow, 1 is none
  float m_glideRate;          // of its glides to the finger, into its seat and onto a spot: one over their seconds
};

/// A crystal lies in the box, rides above the finger, or glows on the house.
class C_TalkEndBox0_Crystal : public Behaviour<CrystalData> {
 public:
  /// Of a held crystal from the finger, which would otherwise hide it.
  static constexpr Vec2 kLift{0, 0.3f};

  explicit C_TalkEndBox0_Crystal(const CrystalData& data) : Behaviour(data), fullGlow_(mh_objGlowingSprRend.color) {}

  void f_ResetCrystal();
  void f_StartFollow();
  void f_Follow(Vec2 point) { object().setPosition({m_toFinger->next(point + kLift, frameTime()), 0}); }
  /// Back in its seat at once.
  void f_ReturnToBox();
  /// Back into its seat from where it was let go; it can be taken again on the way.
  void glideToBox();
  void f_SetOnPoint(Vec3 pointPos, Vec3 pointScale);
  void f_SetGlowing();

 private:
  Routine settleInBox();
  Routine settleOn(Vec3 pointPos, Vec3 pointScale);
  Routine glowing();

  Color fullGlow_;
  std::optional<DrawIn> m_toFinger;  // from where it was taken, while it is held
};

struct CrystalPointData {
  Sprite& mh_objCircleSprRend;
  Collider& mh_collider;
  size_t m_pointNumber;  // its place among the house's spots
};

/// A spot on the house that takes one crystal.
class C_TalkEndBox0_CrystalPoint : public Behaviour<CrystalPointData> {
 public:
  using Behaviour::Behaviour;

  size_t f_GetPointNumber() const { return m_pointNumber; }
  Collider& f_GetPointCollider() const { return mh_collider; }
  /// Only a spot whose circle shows can be hit.
  void showCircle(bool isShown);
};

}  // namespace game
