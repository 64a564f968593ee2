/*
 * Keeps separate counts of collected items and rubbish, and ends the level when both equal the
 * totals taken from the pool at reset.
 */
#include "games/helping/collect/items_bar.h"

#include "games/helping/collect/items_pool.h"
#include "shell/game_scenes.h"

namespace game {

void C_CollectItemsBar::f_ResetLevel() {
  for (Sprite* bubble : mmh_objItemsSprRend) bubble->picture = nullptr;
  m_itemsCompleted = 0;
  m_trashCompleted = 0;
  m_maxItems = mc_CollectItemsPool->itemCount();
  m_maxTrash = mc_CollectItemsPool->trashCount();
}

// With `_isCompleted` false this only shows the uncollected picture, as the pool does while it
// fills the water.
void C_CollectItemsBar::f_SetItem(size_t _bubble, bool _isCompleted, size_t _type) {
  mmh_objItemsSprRend.at(_bubble)->picture = (_isCompleted ? mm_ItemsTrue : mm_ItemsFalse).at(_type);
  if (_isCompleted) ++m_itemsCompleted;
  checkWin();
}

void C_CollectItemsBar::f_SetItem(bool _isCompleted) {
  if (_isCompleted) ++m_trashCompleted;
  checkWin();
}

void C_CollectItemsBar::checkWin() const {
  // The pool's rubbish total is at least 1, so the checks made during filling cannot win the game.
  if (m_itemsCompleted == m_maxItems && m_trashCompleted == m_maxTrash) C_GameScenes::f_GetLevelCollect().f_EndLevel();
}

}  // namespace game
