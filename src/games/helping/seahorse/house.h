#pragma once

#include "games/helping/seahorse/materials_pool.h"

namespace game {

struct SeahorseHouseData {
  PerHousePart<Sprite*> mmh_objBlueprint;
  PerHousePart<C_SeahorseHousePart*> mmh_objConstruction;
  C_SeahorseMaterialsPool& mc_SeahorseMaterialsPool;
};

/// The building site. Each part is locked, then offered by its blueprint, then built. Its collider is tagged "house".
class C_SeahorseHouse : public Behaviour<SeahorseHouseData> {
 public:
  using Behaviour::Behaviour;

  /// Nothing is built, and only part 0 is offered.
  void f_ResetHouse();
  void f_StartLevel(HouseType houseType);

  /// Shows the finished part in place of its material and blueprint, and offers what comes next.
  void build(size_t part);

  size_t f_GetCompletedNumber() const { return static_cast<size_t>(std::ranges::count(md_houseState, true)); }
  /// Whether the house is finished.
  bool f_CheckState() const { return f_GetCompletedNumber() == md_houseState.size(); }
  bool f_GetState(size_t part) const { return md_houseState.at(part); }
  Object& f_GetPart(size_t part) const { return mmh_objConstruction.at(part)->object(); }
  bool f_GetBlueprintState(size_t part) const { return mmh_objBlueprint.at(part)->object().isSwitchedOn(); }
  /// The first part that is offered and not built; 0 if there is none.
  size_t nextPart() const;

 private:
  void f_SetState(size_t part, bool isBuilt) { md_houseState.at(part) = isBuilt; }
  void f_ActivateBlueprint(size_t part);
  void f_HideBlueprintPart(size_t part);
  void setOffered(size_t part, bool isOffered);
  Routine showBlueprintPart(size_t part);
  Routine hideBlueprintPart(size_t part);

  PerHousePart<bool> md_houseState{};
};

}  // namespace game
