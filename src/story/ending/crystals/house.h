#pragma once

#include "story/ending/crystals/crystal.h"
#include "story/ending/crystals/house_lights.h"
#include "story/ending/finale.h"
#include "story/kit/drag_hint.h"

namespace game {

struct CrystalHouseData {
  std::vector<C_TalkEndBox0_CrystalPoint*> mmc_TalkEndBox0_CrystalPoint;
  std::vector<C_TalkEndBox0_Crystal*> mmc_TalkEndBox0_Crystal;  // inside the opened box; at least one for each spot
  HouseLights& mc_Lights;
  Link<DragHint> mc_TalkEndBox0_Help;
};

/// The child drags the crystals from the opened box onto the house, until every spot holds one.
class C_TalkEndBox0_House : public Behaviour<CrystalHouseData, Finale> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() override;

  /// Picks up the crystal under the finger, if there is one.
  void f_CheckBox(Vec2 point);
  /// Lets go of the held crystal: onto a free spot, or back into the box.
  void f_CheckPoint(Vec2 point);
  void f_CompletePoint(size_t number);
  bool f_CheckIfCompleted() const { return std::ranges::count(mm_pointsState, false) == 0; }
  void f_ShowCircles();
  void f_HideCircles();

  bool f_GetPointState(size_t number) const { return mm_pointsState.at(number); }
  Object& f_GetPointTransf(size_t number) const { return mmc_TalkEndBox0_CrystalPoint.at(number)->object(); }

 private:
  void update() override;

  std::vector<bool> mm_pointsState;  // true once the spot holds a crystal
  C_TalkEndBox0_Crystal* m_followingCrystall = nullptr;
};

}  // namespace game
