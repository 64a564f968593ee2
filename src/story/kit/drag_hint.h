#pragma once

#include "shell/common/drag_holder.h"
#include "shell/common/hint_hand.h"

namespace game {

struct DragHintData {
  Link<DragHolder> mc_Holder;  // the timer runs once it allows dragging
  // The two ends of the drag, asked for at each showing because one of them is on the current ship.
  std::function<Vec3()> m_from;
  std::function<Vec3()> m_to;
  float m_timer;  // idle seconds before the hand shows
  float m_maxSpeed;
  float m_smoothTime;
};

/// The story scenes' hint: after an idle time the hand shows the drag to make, again and again.
class DragHint : public Behaviour<DragHintData, HintHand> {
 public:
  DragHint(DragHintData data, HintHandData hand) : Behaviour(std::move(data), hand) {}

  /// Does not stop a timer that is already running.
  void f_StartTimer() { start("startTimer", startTimer()); }
  virtual void f_ShowHelp();
  /// Until the timer is started again.
  void f_HideHelp();

 protected:
  virtual Routine startTimer();
  Routine showHelp();
};

}  // namespace game
