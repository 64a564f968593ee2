#pragma once

#include "shell/common/ship.h"

namespace game {

struct ShipsPoolData {
  Object& mh_objPlayerTransf;  // where the crew waits while no ship holds it
  std::array<Ship*, kShipCount> mmh_ships;
  Object& mh_objBearTransf;
  Object* mh_objPassangerTransf = nullptr;
  Object* mh_objBoxTransf = nullptr;
};

/// A scene's six ships, of which one is shown with the crew on it.
class ShipsPool : public Behaviour<ShipsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_SetShip(ShipType _number);
  void f_ResetShip();

  Ship& f_GetCurrentShip() const { return *mmh_ships.at(indexOf(m_currShipNumber)); }
  ShipType f_GetCurrentShipNumber() const { return m_currShipNumber; }

 private:
  ShipType m_currShipNumber = ShipType::ship_0;
};

/// A pool whose ships are all of one derived class.
template <class ShipClass>
class ShipsPoolOf : public ShipsPool {
 public:
  using ShipsPool::ShipsPool;
  using ShipKind = ShipClass;

  ShipClass& f_GetCurrentShip() const { return static_cast<ShipClass&>(ShipsPool::f_GetCurrentShip()); }
};

}  // namespace game
