#pragma once

#include "shell/common/scene_type.h"
#include "shell/common/ships_pool.h"
#include "shell/common/widgets.h"
#include "story/kit/drag_hint.h"
#include "story/kit/story_ships.h"

namespace game {

using C_TalkStartHelp = DragHint;

class C_TalkStartShip : public SailOutShip {
 public:
  explicit C_TalkStartShip(ShipData data) : SailOutShip(data, {SceneType::levelSea, true}, kTiltAngle) {}

 private:
  static constexpr float kTiltAngle = 1;  // degrees: the harbour is calm
};

using C_TalkStartShipsPool = ShipsPoolOf<C_TalkStartShip>;

struct TalkStartMomBearData {
  C_Box& mc_Box;                 // the parcel
  Object& mh_objBoxPointTransf;  // where it rests on the quay
  C_TalkStartShipsPool& mc_TalkStartShipsPool;
  Link<C_TalkStartHelp> mc_TalkStartHelp;
};

/// Mother's parcel, which the child drags onto the ship. Her voice and cloud are a `Speaker` on the same object.
class C_TalkStartMomBear : public Behaviour<TalkStartMomBearData, DragHolder> {
 public:
  C_TalkStartMomBear(const TalkStartMomBearData& data, Curve hop)
      : Behaviour(data, DragHolderData{std::move(hop), data.mc_Box.object()},
                  Grip{.pickTag = "box", .glidesIntoHop = true}) {}

  void f_ResetBox();
  void f_SetBox(BoxType _box) { mc_Box.f_SetBoxType(_box); }
  bool f_GetBoxState() const { return m_isOnBoard; }

  void f_ToShip();
  void f_ToPort() { start("toPort", toPort()); }

 private:
  void onPickUp() override;
  void onDrop(const Hits& hits) override { f_CheckShip(hits); }
  void f_CheckShip(const Hits& hits);

  Routine toShip();
  Routine toPort();
};

}  // namespace game
