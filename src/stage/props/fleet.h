#pragma once

#include "shell/common/player.h"
#include "shell/common/ships_pool.h"
#include "stage/props/basics.h"

namespace stage {

/// The point, in the cub's own units, around which his paws work a rope.
inline constexpr Vec2 kCubGrip = px(70, -105);
/// The six ships share one deck plan. In a ship's own units, from the middle of its waterline.
inline constexpr Vec2 kBearSpot = px(135, -135);
inline constexpr Vec2 kPassangerSpot = px(-45, -135);
inline constexpr Vec2 kBoxSpot = px(-190, -142);

struct Berth {
  Vec2 at{-0.2f, -0.6f};  // the middle of the waterline
  float scale = 1;
  float tiltTime = 1.8f;
};

/// One ship, switched off. It is built as `mh_objParent` (at the parent's origin) > berth > `mh_objShipTiltTransf` >
/// `mh_objThisTransf`.
ShipData addShip(Object& parent, ShipType type, const Berth& berth);

/// Lets a tap or a drop anywhere on the ship, its sails included, find `tag`.
Collider& addShipCollider(const ShipData& ship, std::string tag);

/// The cub, standing on his object's origin.
Bear& addCub(Object& parent, Sorting sorting = Layer::Bear, Place place = {});
/// Lets a tap on the cub find the tag "Player".
Collider& addCubCollider(const Bear& cub);

/// How each gift box is seen: on deck, and in speech clouds.
struct BoxLook {
  BoxType box;
  const char* onDeck;  // also what the robbers at the hub long for
  const char* errand;  // what the cub's mother asks him to take
  const char* answer;  // the cub's promise
};

inline constexpr std::array<BoxLook, kBoxCount> kBoxLooks{{
    {BoxType::box_0, "ship/box0", "harbour/said/errand0", "harbour/said/answer0"},
    {BoxType::box_1, "ship/box1", "harbour/said/errand1", "harbour/said/answer1"},
}};
static_assert(isInEnumOrder(kBoxLooks, &BoxLook::box));

/// One of the pictures of each box, by `BoxType`.
std::array<const Picture*, kBoxCount> boxPictures(const char* BoxLook::*look);

C_Box& addGiftBox(Object& parent);

/// The rig of an animal, and its face.
std::string rigOf(PassangerType animal);
const Picture& faceOf(PassangerType animal);

/// A scene's six ships and their crew, before they are given their behaviours.
struct Fleet {
  Object& home;  // where the crew waits; a good place for the player and the pool
  Bear& cub;
  C_Box* box;
  std::vector<ShipData> ships;
};

enum class Cargo { giftBox, none };

Fleet addFleet(Object& root, const Berth& berth, Cargo cargo = Cargo::giftBox);

/// Adds a pool, and gives each ship the behaviour that `equip(const ShipData&)` adds to its `mh_objParent`.
template <class Pool, class Equip>
Pool& addShipsPool(const Fleet& fleet, Equip equip, Object* passanger = nullptr) {
  std::array<Ship*, kShipCount> ships{};
  for (size_t i = 0; i < kShipCount; ++i) ships[i] = &equip(fleet.ships[i]);
  return fleet.home.add<Pool>({.mh_objPlayerTransf = fleet.home,
                               .mmh_ships = ships,
                               .mh_objBearTransf = fleet.cub.object(),
                               .mh_objPassangerTransf = passanger,
                               .mh_objBoxTransf = fleet.box ? &fleet.box->object() : nullptr});
}

/// The same for a `ShipsPoolOf` ships that need nothing but their `ShipData`.
template <class Pool>
Pool& addShipsPool(const Fleet& fleet, Object* passanger = nullptr) {
  using Kind = typename Pool::ShipKind;
  return addShipsPool<Pool>(
      fleet, [](const ShipData& ship) -> Kind& { return ship.mh_objParent.add<Kind>(ship); }, passanger);
}

}  // namespace stage
