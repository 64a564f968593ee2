#pragma once

#include "shell/common/ship.h"
#include "shell/menus/ship_arrows.h"
#include "shell/scene_root.h"

namespace game {

struct SelectShipShipData {
  ShipType m_shipNumber;
};

/// A ship on offer. A collider below it is tagged "Player".
class C_SelectShipShip : public Behaviour<SelectShipShipData, Ship> {
 public:
  C_SelectShipShip(SelectShipShipData data, ShipData ship) : Behaviour(data, ship, Mooring{.tiltAngle = 1}) {}

  /// Unlike other ships it keeps its place, which is in the row.
  void f_StartTilting() override;
  ShipType f_GetShipNumber() const { return m_shipNumber; }

 private:
  void onEnable() override { f_StartTilting(); }
};

struct SelectShipShipsPoolData {
  C_SelectShipsArrows& mc_SelectShipsArrows;
  int m_shipsNumber;
};

/// The row of ships, which is its own object. It takes the taps on them and on the arrows.
class C_SelectShipShipsPool : public Behaviour<SelectShipShipsPoolData> {
 public:
  static constexpr float kShipSpacing = 5;  // units

  using Behaviour::Behaviour;

  void f_ResetLevel();
  /// Slides the row by one ship to the left (-1) or right (1), unless it is sliding already.
  void f_Move(int side);

  int f_GetCurrentShipNumber() const { return m_currentShipNumber; }
  int f_GetShipsNumber() const { return m_shipsNumber; }
  bool isSliding() const { return m_isMooving; }

 private:
  void update() override;
  void f_CheckInput();
  Routine move(int side);
  template <class Vector>
  static Vector VectorSmoothStep(Vector from, Vector to, float t) {
    return lerp(from, to, smoothstep(t));
  }

  int m_currentShipNumber = 0;
  bool m_isMooving = false;
};

struct SelectShipData {
  C_SelectShipShipsPool& mc_SelectShipShipsPool;
  C_SelectShipsArrows& mc_SelectShipsArrows;
};

/// The child leafs through the ships with two arrows, and taps one to sail it.
class C_SelectShip : public Behaviour<SelectShipData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
};

}  // namespace game
