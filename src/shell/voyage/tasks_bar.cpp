/*
 * Keeps each slot scaled to zero until its stop is won, then sets its picture and lets it pop in
 * once the screen has mostly faded back.
 */
#include "shell/voyage/tasks_bar.h"

namespace game {

void C_SeaTasksBar::f_ResetLevel() {
  for (Sprite* slot : mmh_objTasksSprRend) {
    slot->picture = nullptr;
    slot->object().setLocalScale(flatScale(0));
  }
}

void C_SeaTasksBar::f_UpdateTasks(size_t gameCompleted, size_t task) {
  // A count of 0 would wrap to a huge index, and at() would throw.
  Sprite& slot = *mmh_objTasksSprRend.at(gameCompleted - 1);
  slot.picture = mm_tasks.at(task);
  start("showCompleted", showCompleted(slot.object()));
}

Routine C_SeaTasksBar::showCompleted(Object& slot) {
  constexpr float kUnderFade = 0.65f;  // seconds until the screen has mostly faded back
  co_await seconds(kUnderFade);
  co_await animate(1, [this, &slot](float step) { slot.setLocalScale(flatScale(m_animCurve(smoothstep(step)))); });
}

}  // namespace game
