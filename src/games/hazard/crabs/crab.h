#pragma once

#include "games/hazard/crabs/corners.h"
#include "games/hazard/crabs/reef_lanes.h"
#include "games/hazard/fruit_fight/fruit.h"

namespace game {

class C_CrabsPool;

struct CrabsCrabData {
  Curve m_animX;  // the float-away, as offsets from where it was caught
  Curve m_animY;
  Object& mh_objCrabTransf;  // the body, which walks, floats and falls; the fruit is not below it
  Skeleton& mh_skelAnimation;
  Object& mh_objShadow;
  Collider& mh_colliderCrab;  // tagged "crab"
  Body& mh_objRigidBody;
  float m_speed;                // units a second
  Sprite& mh_objBubble;         // its object is off until the capture
  Collider& mh_colliderBubble;  // tagged "bubble"
  Particles& mh_objHitParticle;
  Fruit& mh_objFruit;
  Link<C_CrabsPool> mc_CrabsPool;
  C_CrabsReefLanes& mc_CrabsReefLanes;
};

/// A crab: it walks up its lane (crab_walk.cpp) and throws fruit (crab_attack.cpp) until a bubble carries it off
/// (crab_capture.cpp).
class C_CrabsCrab : public Behaviour<CrabsCrabData> {
 public:
  using Behaviour::Behaviour;

  static constexpr size_t kLastStop = kLanePoints - 1;
  static constexpr size_t kCentre = kLanePoints;

  void f_SetLinePoints(size_t line);
  void f_SetCorners(C_CrabsCorners& corners) { mc_Corners = &corners; }
  Renderer& f_GetMeshRenderer() const { return mh_skelAnimation; }

  /// Brings a pooled crab out at point 0, from where it goes on if it can.
  void f_MoveToPoint(size_t pointNumber);
  /// Takes the next stop if that is free, and otherwise waits. A crab at the centre stays.
  void moveOn();
  void f_HitBubble(const Object& bubble);
  void f_BlowUpBubble();

  size_t f_GetCrabLane() const { return m_lane; }
  size_t f_GetCrabPoint() const { return m_point; }
  bool f_GetMovingState() const { return m_IsMoving; }
  bool f_GetIsCatched() const { return m_isCatched; }

 private:
  C_CrabsReef& lane() const { return *mc_CrabsReefLanes.f_GetReefs().at(m_lane); }
  void f_CheckNextPoint();
  void f_CheckCenterPoint();
  void f_MoveToCenter() { start("moveToCenter", moveToCenter()); }
  void f_StopMove();
  Routine moveToPoint(size_t point);
  Routine moveToCenter();

  void update() override;
  void f_Attack();
  void f_InteruptAttack();
  Routine attack();
  Routine throwFruit(Vec3 target);
  Routine interuptAttack();

  void f_ShowBubble();
  /// `direction` is true if the bubble came from the right.
  void f_MoveAway(bool direction);
  void f_PlayRandomSound();
  Routine showBubble();
  Routine moveAway(bool direction);
  Routine blowUpBubble();

  C_CrabsCorners* mc_Corners = nullptr;  // of the ship being sailed
  size_t m_lane = 0;
  size_t m_point = 0;  // the one it holds: it stands there or is on its way
  LanePoints mm_linePoints{};
  Vec3 m_point_Center{};
  bool m_IsMoving = false;
  bool m_IsAtatcking = false;
  bool m_IsFlying = false;  // from a throw until the splash has faded
  bool m_isCatched = false;
};

}  // namespace game
