#pragma once

#include <optional>

#include "story/ending/fireworks/firework.h"

namespace game {

struct FireworkPoolData {
  std::vector<C_TalkEndBox1_BoxFirework*> mmc_TalkEndBox1_BoxFirework;
  int m_maxShoots;  // volleys before the scene ends
  float m_time;     // seconds without a tap after which the rest go off by themselves
};

/// The show: a volley for each tap on the box.
class C_TalkEndBox1_BoxFireworkPool : public Behaviour<FireworkPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetFireworks();
  void f_StartFireworks() { start("startFireworks", startFireworks()); }
  /// Counts from zero again.
  void f_StartTimer();
  /// Sends up the remaining volleys without waiting for taps.
  void f_CompleteFireworks();
  /// An idle firework, now marked busy; none if all are in the air.
  std::optional<size_t> f_GetRandomFirework();

  bool f_GetShootNext() const { return m_shootNext; }
  void f_SetShootNext(bool state) { m_shootNext = state; }
  int volleysFired() const { return m_shoots; }

 private:
  Routine startFireworks();
  Routine startTimer();
  Routine completeFireworks();
  Routine fireVolley();

  int m_shoots = 0;
  bool m_shootNext = false;  // a tap asks for the next volley
};

}  // namespace game
