#pragma once

#include <deque>

#include "shell/common/game.h"

namespace game {

inline constexpr size_t kLaneCount = 4;
inline constexpr size_t kLanePoints = 4;

/// World positions, in walking order.
using LanePoints = std::array<Vec3, kLanePoints>;

struct CrabsReefData {
  std::array<Object*, kLanePoints> mh_points;  // where a crab comes out, then its three stops
};

/// One lane. Each stop has room for one crab; point 0 is never taken, so any number can wait there.
class C_CrabsReef : public Behaviour<CrabsReefData> {
 public:
  using Behaviour::Behaviour;

  void f_SetStates() { md_states.fill(true); }
  LanePoints f_GetCoordinates() const;
  bool f_GetPointState(size_t point) const { return md_states.at(point); }
  void f_SetPointState(size_t point, bool isFree) { md_states.at(point) = isFree; }

 private:
  std::array<bool, kLanePoints> md_states{};  // true = free
};

struct CrabsReefLanesData {
  std::array<C_CrabsReef*, kLaneCount> mc_CrabsReef;
  Object& mh_point_Center;  // the last stop of every lane
};

/// The lanes up to the ship, and the queue of crabs that have yet to come out.
class C_CrabsReefLanes : public Behaviour<CrabsReefLanesData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_StartLevel(size_t crabCount) { f_SetQueue(crabCount); }

  const std::pmr::deque<size_t>& f_GetQueue() const { return mq_reefs; }
  void f_DeQueue() { mq_reefs.pop_front(); }

  const std::array<C_CrabsReef*, kLaneCount>& f_GetReefs() const { return mc_CrabsReef; }
  Vec3 f_GetPointCenter() const { return mh_point_Center.position(); }
  bool f_GetStateCenter() const { return md_state_Center; }
  void f_SetStateCenter(bool isFree) { md_state_Center = isFree; }

 private:
  void f_SetQueue(size_t crabCount);
  void f_EnQueue(size_t number) { mq_reefs.push_back(number); }
  void f_ResetQueue() { mq_reefs.clear(); }
  void f_ResetReefs();

  bool md_state_Center = true;  // true = free
  std::pmr::deque<size_t> mq_reefs{pooledMemory()};
};

}  // namespace game
