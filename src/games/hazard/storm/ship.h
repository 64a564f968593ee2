#pragma once

#include "games/hazard/weather/clear_sky.h"
#include "games/hazard/weather/ship.h"

namespace game {

struct StormShipData {
  int m_maxTilts;       // throws in a level
  float m_maxSpeed;     // of the return, in units a second
  float m_smoothTime;   // of the return, in seconds
  float m_rotateTimer;  // seconds of calm before each throw
  ClearSky& mc_StormClearSky;
};

/// Is thrown to a random side after each calm, and glides back after each swipe.
class C_StormShip : public Behaviour<StormShipData, WeatherShip> {
 public:
  using Behaviour::Behaviour;

  void f_StartTilting() override;
  void f_StartTimer() { start("startTimer", startTimer()); }
  void f_MoveToCenter();
  int f_GetCompleted() const { return m_completedTilts; }

 private:
  Routine startTimer();
  Routine moveToCenter();
  Routine glideUpright();

  int m_completedTilts = 0;
};

}  // namespace game
