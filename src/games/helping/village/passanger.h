#pragma once

#include "games/helping/lost/passanger.h"
#include "games/helping/village/houses.h"
#include "shell/common/drag_holder.h"
#include "shell/common/ships_pool.h"

namespace game {

/// It lies still, so it throws no spray.
class C_VillageShip : public Ship {
 public:
  explicit C_VillageShip(ShipData data) : Ship(data, {.sprayScale = 0}) {}
};

using C_VillageShipsPool = ShipsPoolOf<C_VillageShip>;

struct VillagePassangerData {
  PassangerSeat& mc_Seat;      // each of its animals has a speech cloud as its first child
  Object& mh_objPlayerTransf;  // the parent while it is carried
  Collider& mh_collider;       // tagged "passanger"
  C_VillageShipsPool& mc_VillageShipsPool;
  C_VillageHousesPool& mc_VillageHousesPool;
};

/// The animal that the child carries from the deck to the house that shows its face.
class C_VillagePassanger : public Behaviour<VillagePassangerData, DragHolder> {
 public:
  C_VillagePassanger(VillagePassangerData data, Curve hop)
      : Behaviour(data, DragHolderData{std::move(hop), data.mc_Seat.object()},
                  Grip{.pickTag = "passanger", .offset = {0, -0.2f}, .glidesIntoHop = true}) {}

  void f_SetPassanger(PassangerType type);
  void f_ResetPassanger();
  Skeleton& f_GetSkelAnimation() const { return mc_Seat.f_GetSkelAnimation(); }

 private:
  void onPickUp() override;
  void onDrop(const Hits& hits) override { f_CheckHouse(hits); }

  void f_CheckHouse(const Hits& hits);
  void f_SetAnimalLayer(size_t houseNumber);
  void f_GoToHouse(Object& housePoint) { start("goToHouse", goToHouse(housePoint)); }
  void f_ReturnToShip();
  void f_ShowTalkCloud();
  void f_HideTalkCloud();

  Routine goToHouse(Object& housePoint);
  Routine returnToShip();
  Routine showTalkCloud();
  Routine resizeCloud(float scale, Ease shape);

  Object& cloud() const { return *f_GetSkelAnimation().object().children().front(); }
  /// The cloud goes just in front of the animal.
  void drawAt(Sorting sorting);

  std::optional<PassangerType> m_passangerType;
};

}  // namespace game
