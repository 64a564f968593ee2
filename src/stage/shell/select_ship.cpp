/*
 * Builds the scene where a ship is picked: a marina as backdrop, a row with one ship per ship
 * type, and an arrow at either edge. The ships and the pool that governs them sit on one `ships`
 * object, apart from the scenery, so the row can be moved as a whole. Arrows and pool refer to
 * each other, so the arrows get a link to the pool first, and the link is bound once the pool
 * exists. Both then go to the scene's root component.
 */
#include "shell/menus/select_ship.h"

#include "stage/props/fleet.h"
#include "stage/scenes.h"
#include "stage/shell/hub/hub.h"

namespace stage {
namespace {

constexpr float kWaterline = -0.74f;
constexpr float kPier = 0;  // the height of its planks

/// A boatyard on a pier, dressed with flags, where the cub waits for his ship.
void addMarina(Object& root) {
  // Higher orders are drawn in front: the buildings at 2 stand behind the pier at 3, and the cub
  // at 4 stands before both.
  constexpr Sorting kBuildings{Layer::Sea, 2};
  addSea(root, {.horizon = kPier - 0.08f, .waterline = kWaterline, .sun = Vec2{0.66f, 0.5f}});
  const auto addBuilding = [&](const std::string& name, float x, float scale) {
    addSprite(root, "menu/" + name, kBuildings, {.at = {x, kPier}, .scale = scale});
  };
  addBuilding("boathouse_mint", -2.2f, 1);
  addBuilding("boathouse_lemon", -1.74f, 0.85f);
  addBuilding("slipway", -1.08f, 0.9f);
  addBuilding("boathouse_lemon", 0.32f, 0.7f);
  addBuilding("boathouse", 1.46f, 1);
  addBuilding("boathouse_mint", 1.9f, 0.8f);
  addBuilding("boathouse_lilac", 2.33f, 0.95f);
  addStrip(root, "menu/pier", {Layer::Sea, 3}, {.y = kPier});
  addStrip(addSway(root, 0.012f, 1.7f), "menu/bunting", Layer::Background, {.y = 1});
  addCub(root, {Layer::Sea, 4}, {.at = {1.03f, kPier + 0.005f}, .scale = 0.62f, .mirrored = true});
  addShoal(addSway(root, 0.06f, 4), {-0.45f, -0.86f});
  addRig(root, "hubPelican", {Layer::Sea, 4}, {.at = {-1.56f, -0.22f}, .scale = 0.5f, .mirrored = true});
}

/// Sparkles, and a hand that keeps tapping the hull.
void addInvitation(Object& berth) {
  addSprite(addBob(berth, 0.03f, 0.45f), "ui/hand", Layer::Hint, {.at = {0.22f, 0.16f}, .scale = 0.75f});
  berth.addChild("sparkles", {0, 0.5f})
      .add<Particles>({.picture = picture("fx/sparkle"),
                       .sorting = Layer::Actors,
                       .colors = {kWhite, rgb(0xffe773)},
                       .rate = 7,
                       .playsOnEnable = true,
                       .area = {1.3f, 0.9f},
                       .life = {0.6f, 1},
                       .size = {0.8f, 1.5f},
                       .spin = {-90, 90},
                       .fadeIn = 0.4f,
                       .fadeOut = 0.5f});
}

// The number of the type gives the place in the row: type 0 stands at x = 0, type 2 at twice
// `kShipSpacing`. The spacing belongs to the pool, so the layout here and the pool's own reckoning
// can't drift apart.
void addShipOnOffer(Object& row, ShipType type) {
  const float x = C_SelectShipShipsPool::kShipSpacing * static_cast<float>(type);
  const ShipData ship = addShip(row, type, {.at = {x, kWaterline}, .scale = 1.2f});
  ship.mh_splatters->setActive(false);
  addShipCollider(ship, "Player");
  // Hung from the part that tilts, so that the hand and the sparkles follow the hull.
  addInvitation(ship.mh_objShipTiltTransf);
  ship.mh_objParent.add<C_SelectShipShip>({.m_shipNumber = type}, ship);
  ship.mh_objParent.setActive(true);
}

/// On the left (-1) or right (1) edge.
Object& addArrow(Object& root, int side, const Link<C_SelectShipShipsPool>& row) {
  // The sign of `side` mirrors the arrow: it turns the sway around, moves the face inwards from
  // its edge (0.26 on the left, -0.26 on the right) and decides the flip.
  Object& nudge = addSway(addEdge(root, side), 0.012f * static_cast<float>(side), 0.6f);
  Sprite& face = addSprite(nudge, "menu/arrow", Layer::UI, {.at = {-0.26f * static_cast<float>(side), -0.47f}});
  face.flipX = side < 0;
  Object& arrow = face.object();
  arrow.name = side < 0 ? "arrowPrevious" : "arrowNext";
  addCollider(arrow, "arrow", Circle{0.25f});
  // `m_arrow` has the opposite sign of `side`: the left arrow carries 1 and the right one -1.
  return arrow.add<C_SelectShipArrow>({.m_arrow = -side, .mc_SelectShipsPool = row}).object();
}

}  // namespace

SceneRoot& buildSelectShip(Object& root) {
  addMarina(root);
  Object& row = root.addChild("ships");
  // The cast relies on the ship types running from 0 to `kShipCount` - 1 without a gap.
  for (size_t i = 0; i < kShipCount; ++i) addShipOnOffer(row, static_cast<ShipType>(i));

  // Stands in for the pool until `bind` below, so nothing may follow it while the arrows are being
  // built.
  auto pool = Link<C_SelectShipShipsPool>::later();
  auto& arrows = root.add<C_SelectShipsArrows>(
      {.mmh_objArrow = std::to_array({&addArrow(root, -1, pool), &addArrow(root, 1, pool)}),
       .mc_SelectShipsPool = pool});
  auto& ships =
      pool.bind(row.add<C_SelectShipShipsPool>({.mc_SelectShipsArrows = arrows, .m_shipsNumber = kShipCount}));
  return root.add<C_SelectShip>({.mc_SelectShipShipsPool = ships, .mc_SelectShipsArrows = arrows});
}

}  // namespace stage
