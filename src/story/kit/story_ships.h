#pragma once

#include "shell/common/ship.h"

namespace game {

/// A ship that lies still through a dialogue, and then sails out of the scene.
class SailOutShip : public Ship {
 public:
  struct Destination {
    SceneType scene;
    bool isFirstTime;
  };

  SailOutShip(ShipData data, Destination destination, float tiltAngle = 2)
      : Ship(data, {.tiltAngle = tiltAngle, .sprayScale = 0}), destination_(destination) {}

  /// Asks for the scene change half-way, and sails on under the fade.
  void f_MoveOut();

 private:
  void leaveScene() override;

  Destination destination_;
};

/// A ship that sails into port as its scene begins.
class SailInShip : public Ship {
 public:
  explicit SailInShip(ShipData data) : Ship(data) {}

  void f_StartTilting() override;
  void f_MoveIn() { start("moveIn", moveIn()); }
  bool f_GetPortState() const { return m_isInPort; }

 private:
  Routine moveIn();

  bool m_isInPort = false;
};

/// A ship that stays where it is.
class MooredShip : public Ship {
 public:
  explicit MooredShip(ShipData data) : Ship(data, {.sprayScale = 0}) {}
};

}  // namespace game
