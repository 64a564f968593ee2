#pragma once

#include "shell/common/hint_hand.h"

namespace game {

struct WeatherHelpData {
  Sprite& mh_objArrowSprRend;  // points right
  Object& mh_point_0;          // the left end of the swipe
  Object& mh_point_1;          // the right end
  float m_timer;               // seconds from being armed to showing
};

/// A hand that slides along an arrow, away from the trouble.
class WeatherHelp : public Behaviour<WeatherHelpData, HintHand> {
 public:
  enum class Mode {
    tip,       // swipes again and again under a steady arrow
    reminder,  // swipes once, and comes back after the timer
  };

  using Behaviour::Behaviour;

  void f_ResetHelp() override;
  /// Several timers may run; one that ends during a show waits for that to end.
  void f_StartTimer(Mode _mode) { start("startTimer", startTimer(_mode)); }
  void f_ShowHelp(int _side, Mode _mode);
  /// Also cancels the timers.
  void f_HideHelp();

  /// Whether the ship is to wait for the child.
  bool f_GetTipState() const { return m_asTip; }
  /// The first two throws are the lesson.
  bool isTeaching() const { return completedThrows() < 2; }

 protected:
  virtual int completedThrows() const = 0;
  /// Where the swipe begins: -1 on the left, 1 on the right.
  virtual int troubleSide() const = 0;

 private:
  Routine startTimer(Mode mode);
  Routine showHelp(int side, Mode mode);
  Routine hideHelp();

  bool m_isShowing = false;
  bool m_asTip = false;
};

}  // namespace game
