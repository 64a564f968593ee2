#pragma once

#include "shell/common/scene_type.h"
#include "shell/common/ships_pool.h"
#include "story/kit/drag_hint.h"
#include "story/kit/speaker.h"
#include "story/kit/story_ships.h"

namespace game {

class C_TalkLostShip : public SailOutShip {
 public:
  explicit C_TalkLostShip(ShipData data) : SailOutShip(data, {SceneType::levelLost, true}) {}

  void f_MoveAway() { f_MoveOut(); }
};

using C_TalkLostShipsPool = ShipsPoolOf<C_TalkLostShip>;
using C_TalkLostHelp = DragHint;

struct TalkLostAnimalData {
  /// By `PassangerType`. They stand on the held object and share one cloud.
  std::array<Speaker*, kPassangerCount> mmh_objAnimals;
  Collider& mh_collider;               // tagged "passanger"
  Object& mh_objTalkLostPlayerTransf;  // the parent once it has been picked up
  Object& mh_objAnimalPointTransf;     // where it waits on the island
  C_TalkLostShipsPool& mc_TalkLostShipsPool;
  C_TalkLostHelp& mc_TalkLostHelp;
};

/// The lost animal, which the child drags from its island onto the ship.
class C_TalkLostAnimal : public Behaviour<TalkLostAnimalData, DragHolder> {
 public:
  C_TalkLostAnimal(TalkLostAnimalData data, DragHolderData holder)
      : Behaviour(data, std::move(holder), Grip{.pickTag = "passanger", .offset = {0, -0.2f}, .glidesIntoHop = true}) {
    for (size_t i = 0; i < kPassangerCount; ++i) mm_onIsland[i] = mmh_objAnimals[i]->f_GetSkelAnimation().sorting;
  }

  void f_SetPassanger(PassangerType type);
  void f_ResetPassanger();
  void f_SetTalkState(bool _state) override;
  /// Whether it has been dropped on the ship.
  bool f_GetAnimalState() const { return m_isOnBoard; }

  /// The animal of this visit.
  Speaker& speaker() const { return *mmh_objAnimals.at(indexOf(m_passanger.value())); }

 private:
  void onPickUp() override;
  void onDrop(const Hits& hits) override { f_CheckShip(hits); }

  void f_CheckShip(const Hits& hits);
  void f_ToShip() { start("toShip", toShip()); }
  void f_ReturnToIsland() { start("returnToIsland", returnToIsland()); }
  Routine toShip();
  Routine returnToIsland();

  std::optional<PassangerType> m_passanger;
  std::array<Sorting, kPassangerCount> mm_onIsland{};  // each animal's layer as the scene data gave it
};

}  // namespace game
