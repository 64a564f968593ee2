#pragma once

#include "games/helping/collect/item.h"

namespace game {

struct CollectItemsPointsData {
  std::vector<Object*> mmh_row0Points;  // for the rubbish
  std::vector<Object*> mmh_row1Points;  // for the items; the last column needs none
};

/// Where the things float: two rows, in columns.
class C_CollectItemsPoints : public Behaviour<CollectItemsPointsData> {
 public:
  using Behaviour::Behaviour;

  enum class Row { trash, items };

  Vec3 f_GetPoint(Row _row, size_t _point) const {
    return (_row == Row::trash ? mmh_row0Points : mmh_row1Points).at(_point)->position();
  }
  size_t f_GetPairsNumber() const { return mmh_row0Points.size(); }
};

struct CollectItemsPoolData {
  C_CollectItemsPoints& mc_CollectItemsPoints;
  C_CollectItemsBar& mc_CollectItemsBar;
  std::vector<Template<C_CollectItem>> mm_objItemPref;  // by kind
  std::vector<Template<C_CollectItem>> mm_objTrashPref;
  size_t m_PairsNumber;  // columns with both an item and rubbish; one more holds only rubbish
  Object& mh_objTrash;   // the parents of what is made
  Object& mh_objItems;
};

/// Scatters a different choice of items and rubbish over the water on each visit.
class C_CollectItemsPool : public Behaviour<CollectItemsPoolData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  void f_StartLevel() { f_FillPool(); }

  size_t itemCount() const { return m_PairsNumber; }
  size_t trashCount() const { return m_PairsNumber + 1; }

 private:
  void f_FillPool();
  /// `_lasts` different numbers below `_range`, at random, in rising order.
  std::vector<size_t> f_FillList(size_t _range, size_t _lasts) const;
  void addTrash(size_t kind, size_t column);
  void addItem(size_t kind, size_t column);

  std::vector<Object*> ml_items;
  std::vector<Object*> ml_trash;
};

}  // namespace game
