#pragma once

#include "games/helping/fishing/borders.h"
#include "games/helping/fishing/net.h"

namespace game {

class C_FishingFishesPool;

struct FishingFishData {
  Skeleton& mh_skelAnimation;  // drawn facing right
  Collider& mh_collider;
  float m_speedMin;  // units a second
  float m_speedMax;
  Link<C_FishingFishesPool> mc_FishingFishesPool;
  C_FishingBorders& mc_FishingBorders;
  C_FishingNet& mc_FishingNet;
};

/// A fish: it crosses the screen in hops, and waits at the far side to swim back, until the net gets it.
class C_FishingFish : public Behaviour<FishingFishData> {
 public:
  using Behaviour::Behaviour;

  /// The border that it enters from.
  enum class Side { left, right };

  /// Puts it on that border, at a random depth.
  void f_SetSide(Side side);
  void f_SetLayer(int id) { mh_skelAnimation.sorting.order = id; }
  /// Lets a waiting fish out.
  void f_MoveFish();

 private:
  void onTrigger(Collider& other) override;

  float randomDepth() const;
  /// Wholly on the screen: the net takes only a fish that the child can see.
  bool isInView() const;
  float f_GetSpeed() const { return random().real(m_speedMin, m_speedMax); }
  Vec3 f_GetNextPoint() const;
  void f_FollowNet();
  Routine moveFish();
  Routine followNet();

  Side m_side = Side::left;
};

}  // namespace game
