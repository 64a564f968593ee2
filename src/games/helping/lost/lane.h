#pragma once

#include "shell/common/ships_pool.h"
#include "shell/common/speedo.h"

namespace game {

class C_LostShip : public Ship {
 public:
  using Ship::Ship;

  /// Turns in towards the village, and asks for the scene change half-way.
  void f_MoveToEnd();

 private:
  void leaveScene() override;
};

using C_LostShipsPool = ShipsPoolOf<C_LostShip>;

struct LostLaneData {
  float m_endPoint;  // the world x at which the slide ends
  float m_speed;     // units a second with the lever at the top
  C_Speedo& mc_Speedo;
  C_LostShipsPool& mc_LostShipsPool;
};

/// The coast that slides past the ship, with the village at its far end.
class C_LostLane : public Behaviour<LostLaneData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  /// The ship must be set first.
  void f_Move() { start("move", move()); }

 private:
  Routine move();
};

}  // namespace game
