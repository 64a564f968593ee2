#pragma once

#include "games/helping/aimed_rope.h"
#include "games/helping/fishing/star_bucket.h"

namespace game {

struct FishingNetData {
  Object& mh_objNetPointTransf;                // the rope's end
  Object& mh_objNetTransf;                     // the net, which follows that point
  Object& mh_objFloatTransf;                   // the float, which follows it too but keeps its size as the net opens
  Object& mh_objBagTransf;                     // where caught fish hang
  std::array<const Picture*, 2> mm_netSprite;  // open, and closed
  Sprite& mh_objNetSprRend;
  Collider& mh_collider;
  C_FishingStarBucket& mc_FishingStarBucket;
};

/// The net on its rope. It opens for an instant where the child tapped, and brings back every fish that was inside.
class C_FishingNet : public Behaviour<FishingNetData, AimedRope> {
 public:
  using Behaviour::Behaviour;

  static constexpr float kScalePerUnit = 19;  // of the rope's length

  void f_ResetNet();
  void f_IncreaseCatchedNumber();
  int f_GetCatchedNumber() const { return m_catchedNumber; }
  void f_ResetCatchedNumber() { m_catchedNumber = 0; }
  void f_ThrowStar() { mc_FishingStarBucket.f_Move(); }
  Vec3 f_GetBagPosition() const { return mh_objBagTransf.position(); }

 private:
  void lateUpdate() override;
  void f_ScaleRope(float distance) override;

  void f_CatchFishes() { start("catchFishes", catchFishes()); }
  Routine throwRope(float distance);
  Routine catchFishes();
  Routine pullRope();
  void react();
  void stow();

  bool m_isCatched = false;  // on this throw
  int m_catchedNumber = 0;   // not yet credited
};

}  // namespace game
