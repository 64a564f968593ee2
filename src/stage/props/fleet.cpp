/*
 * Assembles ships, the cub and the gift box, with the spots and colliders that gameplay needs,
 * into a `Fleet` without ship behaviours. `addFleet` makes the crew first and then the ships in
 * enum order; `addShipsPool` later pairs behaviours with them by that same index. Ships start
 * switched off.
 */
#include "stage/props/fleet.h"

#include <cctype>

namespace stage {

ShipData addShip(Object& parent, ShipType type, const Berth& berth) {
  // The enum's index names both the object and its rig: type 2 becomes `ship_2` with the rig
  // `ship2`.
  const std::string number = std::to_string(indexOf(type));
  Object& ship = parent.addChild("ship_" + number);
  ship.setActive(false);
  // Position and scale stay on the berth, leaving `tilt` free to rock. The spray hangs from the
  // berth, so it does not rock, while the spots for crew and cargo hang from the hull and do.
  Object& mooring = addObject(ship, "berth", {.at = berth.at, .scale = berth.scale});
  Object& tilt = mooring.addChild("tilt");
  Skeleton& boat = addRig(tilt, "ship" + number, Layer::ShipBack);
  boat.splitAt("hull", Layer::ShipFront);
  Object& hull = boat.object();
  return {.mh_objParent = ship,
          .mh_objShipTiltTransf = tilt,
          .mh_objThisTransf = hull,
          .mh_bearSpot = hull.addChild("bearSpot", kBearSpot),
          .mh_passangerSpot = hull.addChild("passangerSpot", kPassangerSpot),
          .mh_boxSpot = hull.addChild("boxSpot", kBoxSpot),
          .mh_objLeftCorner = hull.addChild("leftCorner", px(-220, -80)),
          .mh_objRightCorner = hull.addChild("rightCorner", px(220, -80)),
          .mh_splatters = &addRig(mooring, "spray", {Layer::ShipFront, 5}, {.at = px(262, 8)}).object(),
          .m_tiltTime = berth.tiltTime};
}

Collider& addShipCollider(const ShipData& ship, std::string tag) {
  // It sits on the hull, so the touch area follows the ship as it rocks.
  return addCollider(ship.mh_objThisTransf, std::move(tag), Box{.size = {1.5f, 1.3f}, .centre = {0.02f, 0.52f}});
}

Bear& addCub(Object& parent, Sorting sorting, Place place) {
  Skeleton& cub = addRig(parent, "cub", sorting, place);
  return cub.object().add<Bear>({.mh_skelAnimation = cub});
}

Collider& addCubCollider(const Bear& cub) {
  return addCollider(cub.object(), "Player", Box{.size = {0.52f, 0.74f}, .centre = {0, 0.35f}});
}

std::array<const Picture*, kBoxCount> boxPictures(const char* BoxLook::*look) {
  std::array<const Picture*, kBoxCount> pictures{};
  // `look` chooses which column of the table is read, such as `&BoxLook::onDeck`. The result is in
  // `BoxType` order because the table is checked to be.
  std::ranges::transform(kBoxLooks, pictures.begin(), [look](const BoxLook& box) { return &picture(box.*look); });
  return pictures;
}

C_Box& addGiftBox(Object& parent) {
  Sprite& sprite = addBlankSprite(parent, "box", Layer::Box);
  return sprite.object().add<C_Box>({.mmh_boxSprites = boxPictures(&BoxLook::onDeck), .mh_objThisSprRend = sprite});
}

// Only the first letter changes, so a name like `SeaLion` would give `seaLion`. The name must not
// be empty, or `front` has nothing to refer to.
std::string rigOf(PassangerType animal) {
  std::string name(nameOf(animal));
  name.front() = static_cast<char>(std::tolower(name.front()));
  return name;
}

const Picture& faceOf(PassangerType animal) { return picture("faces/" + rigOf(animal)); }

Fleet addFleet(Object& root, const Berth& berth, Cargo cargo) {
  Object& home = root.addChild("player");
  // `box` is null when the cargo is `none`, so callers must check it before use, as `addShipsPool`
  // does.
  Fleet fleet{
      .home = home, .cub = addCub(home), .box = cargo == Cargo::giftBox ? &addGiftBox(home) : nullptr, .ships = {}};
  for (size_t i = 0; i < kShipCount; ++i) fleet.ships.push_back(addShip(root, static_cast<ShipType>(i), berth));
  return fleet;
}

}  // namespace stage
