#pragma once

#include "shell/common/game.h"

namespace game {

struct ParallaxData {
  const Object& leader;
  float share;  // of the leader's way along x: less for what is far away
};

/// Carries a strip along with the lanes, so that the water passes at whatever pace the ship sails.
class Parallax : public Behaviour<ParallaxData> {
 public:
  using Behaviour::Behaviour;

 private:
  void lateUpdate() override {
    object().setLocalPosition({leader.position().x * share, object().localPosition().y, 0});
  }
};

}  // namespace game
