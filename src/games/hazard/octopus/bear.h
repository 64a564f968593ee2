#pragma once

#include "games/hazard/octopus/lanes.h"
#include "games/hazard/octopus/rocks_pool.h"

namespace game {

struct OctopusBearData {
  Particles& mh_objBubblesHit;
  Particles& mh_objBubblesUpDown;
  Skeleton& mh_SkelAnimationBear;
  Skeleton& mh_SkelAnimationOctopus;
  C_OctopusRocksPool& mc_OctopusRocksPool;
  C_OctopusHelp& mc_OctopusHelp;
  LaneHeights m_riderLanes{0.4f, -0.1f, -0.6f};  // world y; a little below the fish's, to leave room for the cub
};

/// The cub on the octopus. The pair glides to the lane that is tapped, and bounces off any fish in its way.
class C_OctopusBear : public Behaviour<OctopusBearData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_ChangeLane(int _lane);
  void f_HitByFish();
  /// The lane that a touch at world `_y` means.
  static int f_DefineLane(float _y) { return laneAt(_y); }

 private:
  void update() override;
  void onTrigger(Collider& other) override;

  void steer(int lane);
  void swim();
  Routine hitByFish();

  float m_bubblesTimer = 0;  // seconds since the last breath
};

}  // namespace game
