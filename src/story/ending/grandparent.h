#pragma once

#include "story/ending/finale.h"
#include "story/ending/gift_holder.h"

namespace game {

struct GrandparentData {
  Finale& mc_House;
};

/// A grandparent opens the box, which begins the finale. The voice and cloud are a `Speaker` on the same object.
class Grandparent : public Behaviour<GrandparentData, GiftHolder> {
 public:
  using Behaviour::Behaviour;

 protected:
  void onDelivered() override;
};

}  // namespace game
