/*
 * Tracks which parts stand and decides which may be built next. `build` marks the part, hides its
 * material, swaps the blueprint for the finished part and then offers the parts whose entry in
 * `kBuiltBefore` equals the new count. Offering switches on the blueprint and the material's
 * collider together, so the claw can grip what is shown as due.
 */
#include "games/helping/seahorse/house.h"

#include "shell/common/motions.h"

namespace game {
namespace {

constexpr float kFadeRate = 4;
/// How many parts must stand before each is offered: parts 1 and 2 may be built in either order.
constexpr auto kBuiltBefore = rowsOf<size_t, kHousePartCount>({0, 1, 1, 3, 4, 5});

}  // namespace

void C_SeahorseHouse::f_ResetHouse() {
  for (size_t part = 0; part < kHousePartCount; ++part) {
    f_SetState(part, false);
    f_GetPart(part).setActive(false);
    mmh_objBlueprint[part]->color = kWhite;
    setOffered(part, kBuiltBefore[part] == 0);
  }
}

void C_SeahorseHouse::f_StartLevel(HouseType houseType) {
  for (C_SeahorseHousePart* part : mmh_objConstruction) part->f_SetSprite(houseType);
}

void C_SeahorseHouse::build(size_t part) {
  f_SetState(part, true);
  mc_SeahorseMaterialsPool.f_SetState(part, false);
  f_HideBlueprintPart(part);
  for (size_t next = 0; next < kHousePartCount; ++next) {
    // Part 0 brings the count to 1 and offers parts 1 and 2. The first of those gives 2, which no
    // entry has; the second gives 3 and offers part 3.
    if (kBuiltBefore[next] == f_GetCompletedNumber()) f_ActivateBlueprint(next);
  }
}

size_t C_SeahorseHouse::nextPart() const {
  for (size_t part = 0; part < kHousePartCount; ++part) {
    // A built part's blueprint stays on while it fades, so the blueprint alone does not tell.
    if (!f_GetState(part) && f_GetBlueprintState(part)) return part;
  }
  return 0;
}

void C_SeahorseHouse::setOffered(size_t part, bool isOffered) {
  mmh_objBlueprint.at(part)->object().setActive(isOffered);
  mc_SeahorseMaterialsPool.f_SetColliderState(part, isOffered);
}

void C_SeahorseHouse::f_ActivateBlueprint(size_t part) {
  setOffered(part, true);
  start("showBlueprintPart", showBlueprintPart(part));
}

void C_SeahorseHouse::f_HideBlueprintPart(size_t part) {
  start("hideBlueprintPart", hideBlueprintPart(part));
  f_GetPart(part).setActive(true);
}

Routine C_SeahorseHouse::showBlueprintPart(size_t part) {
  co_await fade(*mmh_objBlueprint.at(part), kClear, kWhite, kFadeRate);
}

Routine C_SeahorseHouse::hideBlueprintPart(size_t part) {
  Sprite& blueprint = *mmh_objBlueprint.at(part);
  co_await fade(blueprint, kWhite, kClear, kFadeRate);
  blueprint.object().setActive(false);
  blueprint.color = kWhite;
}

}  // namespace game
