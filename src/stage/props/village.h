#pragma once

#include "games/helping/lost/passanger.h"
#include "stage/props/basics.h"

// What the three scenes of the lost animal's way home share.

namespace stage {

/// Gives a house its behaviour. The house's origin is its doorstep.
using EquipHouse = std::function<House&(Object& house, HouseData window, size_t number)>;

/// An island with three houses and a windmill. `place` is the waterline below the middle house.
HousesPoolData addVillage(Object& parent, Place place, const EquipHouse& equip);

/// The six animals as passengers. `dress` may add to each new one.
PassangerSeatData passangers(const std::function<void(Object& animal, PassangerType)>& dress = {});

/// Lets a press on or near the animal that stands on `holder` find the tag "passanger".
Collider& addPassangerCollider(Object& holder);

}  // namespace stage
