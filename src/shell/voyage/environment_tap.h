#pragma once

#include "shell/audio/sounds.h"
#include "shell/common/game.h"

namespace game {

struct EnvironmentTapData {
  Skeleton& mh_skelAnimation;
  Collider& mh_collider;  // tagged "environment"
  C_Enums::Environment me_environment;
};

/// The effect that a creature of the scenery makes.
constexpr Fx soundOf(C_Enums::Environment creature) {
  using enum C_Enums::Environment;
  switch (creature) {  // by name, and with every creature, or it does not compile
    case Bottle: return Fx::Bottle;
    case Crab: return Fx::Crab;
    case Dolphin: return Fx::Dolphin;
    case Gull: return Fx::Gull;
    case Parrot: return Fx::Parrot;
    case Pelican: return Fx::Pelican;
    case PalmsWind: return Fx::PalmsWind;
    case SeaStar: return Fx::SeaStar;
    case ShipShoot: return Fx::ShipShoots;
    case Statues: return Fx::Statues;
    case Turtle: return Fx::Turtle;
    case Volcano: return Fx::Volcano;
    case Whale: return Fx::Whale;
  }
  return Fx::Bottle;
}

/// A creature of the scenery. It does its trick when tapped, and once by itself as it nears the middle of the screen.
class C_EnvironmentTap : public Behaviour<EnvironmentTapData> {
 public:
  using Behaviour::Behaviour;

  /// Starts the trick; false if it is already under way.
  bool f_CheckTap();

 private:
  void update() override;
  void onDisable() override;
  void f_Tap();
  bool f_CheckIfAppeared();
  Routine tap();

  bool m_isPlaying = false;
  bool m_isReached = false;
};

}  // namespace game
