/*
 * Chooses random kinds and columns for each visit, creates the things there and gives each item a
 * bubble on the bar. The lists own nothing by themselves: a reset destroys the objects and then
 * drops the pointers.
 */
#include "games/helping/collect/items_pool.h"

#include <numeric>

namespace game {

using Row = C_CollectItemsPoints::Row;

void C_CollectItemsPool::f_ResetLevel() {
  for (std::vector<Object*>* things : {&ml_items, &ml_trash}) {
    for (Object* thing : *things) thing->destroy();
    things->clear();
  }
}

// Starts with 0, 1, 2 and so on, and erases random entries until `_lasts` remain: from 5 down to
// 3, losing 1 and 3 leaves 0, 2, 4. If `_range` is smaller than `_lasts`, the list stays short and
// at() throws in f_FillPool().
std::vector<size_t> C_CollectItemsPool::f_FillList(size_t _range, size_t _lasts) const {
  std::vector<size_t> list(_range);
  std::iota(list.begin(), list.end(), 0);
  while (list.size() > _lasts) list.erase(list.begin() + static_cast<std::ptrdiff_t>(random().index(list.size())));
  return list;
}

void C_CollectItemsPool::f_FillPool() {
  const auto trashKinds = f_FillList(mm_objTrashPref.size(), trashCount());
  const auto itemKinds = f_FillList(mm_objItemPref.size(), itemCount());
  const auto columns = f_FillList(mc_CollectItemsPoints.f_GetPairsNumber(), trashCount());
  for (size_t i = 0; i < trashCount(); ++i) addTrash(trashKinds.at(i), columns.at(i));
  // Items reuse the rubbish's columns but need one fewer, so the last chosen column holds only
  // rubbish.
  for (size_t i = 0; i < itemCount(); ++i) addItem(itemKinds.at(i), columns.at(i));
}

void C_CollectItemsPool::addTrash(size_t kind, size_t column) {
  C_CollectItem& trash = mh_objTrash.instantiate(mm_objTrashPref[kind], "trash_" + std::to_string(ml_trash.size()));
  trash.object().setPosition(mc_CollectItemsPoints.f_GetPoint(Row::trash, column));
  ml_trash.push_back(&trash.object());
}

void C_CollectItemsPool::addItem(size_t kind, size_t column) {
  // Read before the push, so the first item gets bubble 0 and the number matches its index in
  // ml_items.
  const size_t bubble = ml_items.size();
  C_CollectItem& item = mh_objItems.instantiate(mm_objItemPref[kind], "item_" + std::to_string(bubble));
  item.object().setPosition(mc_CollectItemsPoints.f_GetPoint(Row::items, column));
  item.f_SetBubble(bubble);
  ml_items.push_back(&item.object());
  mc_CollectItemsBar.f_SetItem(bubble, false, kind);
}

}  // namespace game
