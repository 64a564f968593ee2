#pragma once

#include "shell/common/game.h"

namespace game {

struct PiratesPirateShipData {
  Object& mh_objPirateShip;    // the boat below the moving object; its bow is to the left
  Object& mh_objCannonTransf;  // where each fruit starts
  float m_speedMin;            // units a second
  float m_speedMax;
  Object& mh_objLeftBorder;  // one on each side of its home at x = 1
  Object& mh_objRightBorder;
  Vec3 m_fleeingScale;  // of the boat, turned about to flee
  float m_turnRate;     // turns a second
};

/// Patrols the horizon until the game is won, and then makes off.
class C_PiratesPirateShip : public Behaviour<PiratesPirateShipData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetShip();
  void f_StartLevel() { f_Move(); }
  /// The level ends when it is gone. A second call takes the place of the first.
  void f_RunAway();

  Vec3 f_GetPosition() const { return object().position(); }
  Vec3 f_GetCannonPosition() const { return mh_objCannonTransf.position(); }

 private:
  /// One trip out to a border and home again.
  struct Leg {
    float speed;
    float side;  // -1 or 1
  };

  void f_Move() { start("move", move(f_SetMoveParams())); }
  Leg f_SetMoveParams() const;
  Routine move(Leg leg);
  Routine sailPast(float x, float velocity);
  Routine runAway();
  Routine turnAbout();
};

}  // namespace game
