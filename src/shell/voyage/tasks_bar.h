#pragma once

#include "shell/common/game.h"
#include "shell/voyage/stops.h"

namespace game {

struct SeaTasksBarData {
  Curve m_animCurve;  // an icon's scale as it pops in
  std::array<Sprite*, kStopCount> mmh_objTasksSprRend;
  std::array<const Picture*, kTaskCount> mm_tasks;
};

/// The row of slots that gains an icon for each stop that is won.
class C_SeaTasksBar : public Behaviour<SeaTasksBarData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  /// `gameCompleted` counts from 1.
  void f_UpdateTasks(size_t gameCompleted, size_t task);

 private:
  Routine showCompleted(Object& slot);
};

}  // namespace game
