#pragma once

#include "shell/common/game.h"

namespace game {

class C_FishingFishesPool;

struct FishingStarBucketData {
  Object& mh_objThis;  // the star, which sets out from its parent's origin
  Object& mh_objBucketTransf;
  Link<C_FishingFishesPool> mc_FishingFishesPool;
};

/// The star that flies from a landed catch into the bucket, where the catch is credited.
class C_FishingStarBucket : public Behaviour<FishingStarBucketData> {
 public:
  using Behaviour::Behaviour;

  void f_Move();
  void hideStar() { mh_objThis.setActive(false); }

 private:
  Routine move();
};

}  // namespace game
