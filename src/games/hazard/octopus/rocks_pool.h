#pragma once

#include "games/hazard/octopus/fish.h"
#include "games/hazard/octopus/help.h"
#include "shell/common/scroll_bg.h"

namespace game {

struct OctopusRocksPoolData {
  C_OctopusHelp& mc_OctopusHelp;
  std::vector<Template<C_OctopusFish>> mm_fishesPrefabs;
  Template<Skeleton> m_objHousePref;
  Object& mh_objLanes;                  // the course, which slides past the rider
  Object& mh_objFishLane;               // below it
  std::vector<Scroller*> mmc_ScrollBg;  // the scenery, which goes wherever the course goes
  int m_SpawPointsNumber;               // pairs of fish; three or more
  float m_speed;                        // units a second
};

/// The course: pairs of fish that each leave one lane free, and the octopus's home behind the last.
class C_OctopusRocksPool : public Behaviour<OctopusRocksPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetPool();
  void f_StartLevel();
  /// 1 goes on, 0 stands and -1 goes back.
  void f_Move(int _dir);
  int f_GetDirection() const { return m_movingDirection; }
  /// In pairs, from the first to the last.
  const std::vector<C_OctopusFish*>& f_GetFishesList() const { return ml_fishes; }

 private:
  void f_FillPool();
  void f_InstantiateFishes(std::vector<int>& _usedKinds, int _pairNumber, int _freeLane);
  /// Of a pair's lower (0) or upper (1) fish.
  static float f_GetPositionY(int _freeLane, int _fish);
  void placeHouse();
  Routine move();
  void offerTip();

  size_t m_helpNumb = 0;  // the tips' marks passed so far
  int m_movingDirection = 0;
  bool hasArrived_ = false;
  std::vector<C_OctopusFish*> ml_fishes;
  std::vector<Object*> ml_houses;
};

}  // namespace game
