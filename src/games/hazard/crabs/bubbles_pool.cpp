/*
 * Builds the bubbles up front, then serves shots by reusing whichever is inactive.
 */
#include "games/hazard/crabs/bubbles_pool.h"

namespace game {

void C_CrabsBubblesPool::f_ResetLevel() {
  for (C_CrabsBubble* bubble : ml_bubbles) bubble->object().destroy();
  ml_bubbles.clear();
}

void C_CrabsBubblesPool::f_FillPool(int number) {
  for (int i = 0; i < number; ++i) {
    C_CrabsBubble& bubble = object().instantiate(m_BubblePref, "bubble_" + std::to_string(i), false);
    // The index is the order within the layer, so bubbles of one fill never tie.
    bubble.f_GetSprRend().sorting = {Layer::Bubbles, i};
    ml_bubbles.push_back(&bubble);
  }
}

void C_CrabsBubblesPool::f_SetBubble(Vec2 gunpoint, float angle) {
  // A bubble switches its own object off once spent, which makes it idle here.
  const auto idle = std::ranges::find_if_not(ml_bubbles, &C_CrabsBubble::isActive);
  if (idle != ml_bubbles.end()) (*idle)->f_ShootBubble(gunpoint, angle);
}

}  // namespace game
