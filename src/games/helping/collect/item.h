#pragma once

#include "games/helping/collect/hook.h"
#include "games/helping/collect/items_bar.h"

namespace game {

struct CollectItemData {
  Curve m_animY;  // the height added to the start of its flight, by step
  Sprite& mh_objThisSprRend;
  Collider& mh_collider;
  Object& mh_objRipple;  // shown while it floats
  size_t m_itemId;       // its kind
  bool m_isTrash;
  C_CollectHook& mc_CollectHook;
  C_CollectItemsBar& mc_CollectItemsBar;
  Object& mh_objTrashCan;  // the can's mouth
  Skeleton& mh_skelAnimTrashCan;
};

/// An item or a piece of rubbish: it floats, rides up on the claw, and flies to its bubble or into the can.
class C_CollectItem : public Behaviour<CollectItemData> {
 public:
  using Behaviour::Behaviour;

  /// For an item: its place on the bar.
  void f_SetBubble(size_t _bubble) { m_itemBubble = _bubble; }

 private:
  struct Flight {
    Vec3 start;
    Vec3 end;
    Vec3 startScale;
    Vec3 endScale;
  };

  void onStart() override { f_toFloat(); }
  void onTrigger(Collider& other) override;

  void f_toFloat();
  void f_FollowHook() { start("followHook", followHook()); }
  void f_ToBubble();
  void f_ToTrashCan();
  Routine followHook();
  Routine toBubble();
  Routine toTrashCan();

  Flight flightTo(Vec2 end, float endScale) const;
  void showFlight(const Flight& flight, float step);

  size_t m_itemBubble = 0;
  bool m_isOpened = false;  // the can, during this flight
};

}  // namespace game
