/*
 * Walks one crab up its lane and on to the centre, a stop at a time. A stop is claimed before the
 * crab sets out for it, and the one it leaves is freed in the same step. moveToPoint() calls
 * moveOn() on arrival, and a crab that finds the next stop taken waits with m_IsMoving false until
 * moveOn() is called again.
 */
#include "games/hazard/crabs/crab.h"
#include "shell/common/motions.h"

namespace game {
namespace {

/// The body's scale at each point: it gets smaller with distance.
constexpr auto kScales = rowsOf<float, kLanePoints>({1, 0.95f, 0.9f, 0.8f});

}  // namespace

void C_CrabsCrab::f_SetLinePoints(size_t line) {
  m_lane = line;
  mm_linePoints = lane().f_GetCoordinates();
  m_point_Center = mc_CrabsReefLanes.f_GetPointCenter();
}

void C_CrabsCrab::f_MoveToPoint(size_t pointNumber) {
  if (!object().isSwitchedOn()) {
    mh_objCrabTransf.setPosition(mm_linePoints.front());
    object().setActive(true);
  }
  // At point 0 no stop is claimed yet, so f_CheckNextPoint() claims point 1 and calls back here
  // with m_point at 1.
  if (m_point == 0) return f_CheckNextPoint();
  start("moveToPoint", moveToPoint(pointNumber));
}

void C_CrabsCrab::moveOn() {
  if (m_point < kLastStop) {
    f_CheckNextPoint();
  } else if (m_point == kLastStop) {
    f_CheckCenterPoint();
  }
}

void C_CrabsCrab::f_CheckNextPoint() {
  m_IsMoving = lane().f_GetPointState(m_point + 1);
  if (!m_IsMoving) return;
  lane().f_SetPointState(m_point, true);
  lane().f_SetPointState(++m_point, false);
  f_MoveToPoint(m_point);
}

void C_CrabsCrab::f_CheckCenterPoint() {
  m_IsMoving = mc_CrabsReefLanes.f_GetStateCenter();
  if (!m_IsMoving) return;
  lane().f_SetPointState(m_point, true);
  mc_CrabsReefLanes.f_SetStateCenter(false);
  m_point = kCentre;
  f_MoveToCenter();
}

Routine C_CrabsCrab::moveToPoint(size_t point) {
  Object& body = mh_objCrabTransf;
  const Vec3 target = mm_linePoints.at(point);
  const float wholeWay = distance2D(body.position(), target);
  for (float way = wholeWay; way > kArrived; way = distance2D(body.position(), target)) {
    body.setPosition(moveTowards(body.position(), target, m_speed * frameTime()));
    // On the way to point 2 the scale runs from 0.95 to 0.9. The index point - 1 needs point to be
    // at least 1.
    body.setLocalScale(flatScale(lerp(kScales[point - 1], kScales[point], inverseLerp(wholeWay, kArrived, way))));
    co_await nextFrame();
  }
  body.setPosition(target);
  body.setLocalScale(flatScale(kScales[point]));

  if (!m_IsAtatcking) f_Attack();
  moveOn();
}

Routine C_CrabsCrab::moveToCenter() {
  co_await travel(mh_objCrabTransf, m_point_Center, m_speed);
  m_IsMoving = false;
}

void C_CrabsCrab::f_StopMove() {
  stop("moveToPoint");
  stop("moveToCenter");
  m_IsMoving = false;
  // The held stop is given back, or the crabs behind would go on waiting for it.
  if (m_point == kCentre) {
    mc_CrabsReefLanes.f_SetStateCenter(true);
  } else {
    lane().f_SetPointState(m_point, true);
  }
}

}  // namespace game
