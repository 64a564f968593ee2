#pragma once

#include "shell/common/game.h"

namespace game {

class C_CollectItemsPool;

struct CollectItemsBarData {
  std::vector<Sprite*> mmh_objItemsSprRend;   // by bubble
  std::vector<const Picture*> mm_ItemsTrue;   // by kind of item: collected
  std::vector<const Picture*> mm_ItemsFalse;  // and not yet collected
  Link<C_CollectItemsPool> mc_CollectItemsPool;
};

/// The row of bubbles that shows which items are found. It counts the rubbish too, and ends the game.
class C_CollectItemsBar : public Behaviour<CollectItemsBarData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel();
  /// An item of the kind `_type`.
  void f_SetItem(size_t _bubble, bool _isCompleted, size_t _type);
  /// A piece of rubbish.
  void f_SetItem(bool _isCompleted);
  Vec3 f_GetPosition(size_t _number) const { return mmh_objItemsSprRend.at(_number)->object().position(); }

 private:
  void checkWin() const;

  size_t m_itemsCompleted = 0;
  size_t m_maxItems = 0;
  size_t m_trashCompleted = 0;
  size_t m_maxTrash = 0;
};

}  // namespace game
