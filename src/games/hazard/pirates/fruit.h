#pragma once

#include "games/hazard/fruit_fight/fruit.h"
#include "games/hazard/pirates/help.h"
#include "games/hazard/pirates/pirate_ship.h"
#include "games/hazard/pirates/ship.h"

namespace game {

struct PiratesFruitData {
  Curve m_AnimX;  // the flight, as offsets from the cannon
  Curve m_AnimY;
  int m_turnsNumber;      // in one flight, give or take one
  Collider& mh_collider;  // tagged "fruit"
  C_PiratesPirateShip& mc_PiratesPirateShip;
  Link<C_PiratesFruitsPool> mc_PiratesFruitsPool;
  C_PiratesHelp& mc_PiratesHelp;
  C_PiratesShipsPool& mc_PiratesShipsPool;
};

/// A fruit from the pirates' cannon. It is idle while its object is off.
class C_PiratesFruit : public Behaviour<PiratesFruitData, Fruit> {
 public:
  using Behaviour::Behaviour;

  /// Each throw stretches `m_AnimX` by a factor from this range.
  static constexpr Range kLengthFactor{0.5f, 1.65f};

  void f_SetId(size_t id) { m_fruitId = id; }
  void f_ThrowFruit();
  /// Under the child's finger, or else on the ship.
  void f_BlowUp(bool byTap);
  Vec3 f_GetPosition() const { return object().position(); }

 private:
  void f_ResetFruit();
  Routine throwFruit();
  Routine rotate();
  Routine scale();

  size_t m_fruitId = 0;
  size_t m_queueId = 0;  // its hint hand
};

}  // namespace game
