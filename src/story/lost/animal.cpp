/*
 * Carries the lost animal between island and ship. f_SetPassanger has to choose the animal before
 * speaker() is used. A drop on the ship ends with the ship leaving, and a miss makes the animal
 * draggable again.
 */
#include "story/lost/animal.h"

namespace game {
namespace {

constexpr Sorting kCarried{Layer::UI, -1};
constexpr float kPauseOnBoard = 2;  // seconds

}  // namespace

void C_TalkLostAnimal::f_SetPassanger(PassangerType type) {
  m_passanger = type;
  speaker().object().setActive(true);
}

void C_TalkLostAnimal::f_ResetPassanger() {
  for (size_t i = 0; i < kPassangerCount; ++i) {
    mmh_objAnimals[i]->object().setActive(false);
    mmh_objAnimals[i]->f_GetSkelAnimation().sorting = mm_onIsland[i];
  }
  mh_objHeld.standOn(mh_objAnimalPointTransf);
  mh_collider.setEnabled(false);
  resetDrag();
  // From here speaker() throws until f_SetPassanger chooses again.
  m_passanger.reset();
}

void C_TalkLostAnimal::f_SetTalkState(bool _state) {
  DragHolder::f_SetTalkState(_state);
  mh_collider.setEnabled(_state);
}

void C_TalkLostAnimal::onPickUp() {
  mc_TalkLostHelp.f_HideHelp();
  // Stays off through the drag and after boarding; a return to the island turns it on again.
  mh_collider.setEnabled(false);
  mh_objHeld.setParent(mh_objTalkLostPlayerTransf);
  speaker().f_GetSkelAnimation().sorting = kCarried;
}

void C_TalkLostAnimal::f_CheckShip(const Hits& hits) {
  if (hits.taggedThrough("Player")) return f_ToShip();
  f_ReturnToIsland();
  mc_TalkLostHelp.f_StartTimer();
}

Routine C_TalkLostAnimal::toShip() {
  C_TalkLostShip& ship = mc_TalkLostShipsPool.f_GetCurrentShip();
  // Set before the animal settles, so f_GetAnimalState is already true during the move.
  m_isOnBoard = true;
  speaker().f_GetSkelAnimation().sorting = Layer::Passanger;
  mh_objHeld.setParent(ship.f_GetPassangerSpot());
  co_await settleOn(ship.f_GetPassangerSpot());
  co_await seconds(kPauseOnBoard);
  ship.f_MoveAway();
}

Routine C_TalkLostAnimal::returnToIsland() {
  co_await settleOn(mh_objAnimalPointTransf);
  // Waits for the landing, so the collider cannot be hit on the way back.
  mh_collider.setEnabled(true);
}

}  // namespace game
