/*
 * Builds the scene in which a claw on a davit picks floating toys and rubbish out of the shallows.
 * Item templates are prepared for six toys and six kinds of rubbish, and the pool gets them
 * together with two rows of points to place them at. Items know the hook, the bar of wanted toys
 * and the rubbish bin on the beach. The bar and the pool refer to each other, so the bar is built
 * with an empty link that is bound when the pool exists.
 */
#include "games/helping/collect/level_collect.h"

#include "stage/props/claw.h"
#include "stage/props/davit.h"
#include "stage/props/foxes_cove.h"
#include "stage/props/shores.h"
#include "stage/scenes.h"

namespace stage {
namespace {

constexpr Berth kBerth{.at = {-0.52f, -0.02f}, .scale = 0.78f};
// Sets the number of toy spots, bubbles in the bar and pairs in the pool alike. The rubbish row
// has one spot more, so both rows need new points when this changes.
constexpr size_t kItemCount = 4;
constexpr float kThingScale = 1.35f;
// The position in this list is the toy's id, by which the templates and both picture lists of the
// bar are matched.
constexpr std::array kToys{"ball", "bunny", "car", "drum", "duck", "kite"};
constexpr std::array kRubbish{"tin", "bottle", "boot", "bones", "core", "peel"};

// The rows curve around the davit, so that a throw to the side passes over its neighbours. The toys, which a child
// reaches for first, have nothing in their way.
constexpr auto kToyRow = rowsOf<Vec2, kItemCount>({{-0.92f, -0.29f}, {-0.3f, -0.34f}, {0.3f, -0.33f}, {0.9f, -0.24f}});
constexpr auto kRubbishRow =
    rowsOf<Vec2, kItemCount + 1>({{-1.08f, -0.68f}, {-0.56f, -0.7f}, {0, -0.7f}, {0.56f, -0.69f}, {1.08f, -0.63f}});

// `at` throws if `kind` is outside the list, where plain indexing would read past its end.
std::string toyPicture(size_t kind) { return std::string("collect/items/") + kToys.at(kind); }

C_CollectHook& addHook(Object& root, const C_CollectBear& cub) {
  // The reciprocal ties the davit to the hook's own scale: a `kScalePerUnit` of 2 would pass 0.5
  // here.
  const Davit davit = addDavit(root, kBerth, 1 / C_CollectHook::kScalePerUnit);
  Jaws& jaws = addClaw(davit.pulley, kTackleLayer);
  Object& claw = jaws.object();
  // Trigger and grab point are part of the claw, so they travel with it, while the component that
  // drives claw and rope sits on the pulley.
  addTrigger(claw, "hook", Circle{0.05f, kClawGrasp});
  return davit.pulley.add<C_CollectHook>({.mh_objHookPointTransf = davit.ropeEnd,
                                          .mh_objHookTransf = claw,
                                          .mh_objGrabPointTransf = claw.addChild("grabPoint", {0, -0.3f}),
                                          .mc_Jaws = jaws},
                                         AimedRopeData{.mh_objRopeTransf = davit.rope,
                                                       .mh_skelAnimation = cub.f_GetSkelAnimation(),
                                                       .m_speed = 1.9f,
                                                       .m_drawInRate = 6});
}

C_CollectItemsBar& addItemsBar(Object& root, const Link<C_CollectItemsPool>& pool) {
  constexpr float kPitch = 0.28f;
  Object& bar = root.addChild("itemsBar", {0.1f, 0.84f});
  CollectItemsBarData data{
      .mmh_objItemsSprRend = {}, .mm_ItemsTrue = {}, .mm_ItemsFalse = {}, .mc_CollectItemsPool = pool};
  for (size_t i = 0; i < kItemCount; ++i) {
    Object& bubble = addSprite(bar, "collect/bubble", Layer::UI, {.at = {kPitch * static_cast<float>(i), 0}}).object();
    // Left blank, since which toys are wanted is not known here. It is a child of its bubble and
    // one order in front; the bubbles stand at x = 0.1, 0.38, 0.66 and 0.94.
    data.mmh_objItemsSprRend.push_back(&addBlankSprite(bubble, "slot", {Layer::UI, 1}, {.scale = 0.75f}));
  }
  // Fills two lists in step, so that one id finds both pictures: 0 gives "collect/items/ball" and
  // "collect/items/ballMissing".
  for (size_t kind = 0; kind < kToys.size(); ++kind) {
    data.mm_ItemsTrue.push_back(&picture(toyPicture(kind)));
    data.mm_ItemsFalse.push_back(&picture(toyPicture(kind) + "Missing"));
  }
  return bar.add<C_CollectItemsBar>(std::move(data));
}

std::vector<Object*> addRow(Object& root, std::span<const Vec2> places) {
  std::vector<Object*> points;
  for (const Vec2 at : places) points.push_back(&root.addChild("point", at));
  return points;
}

}  // namespace

SceneRoot& buildLevelCollect(Object& root) {
  addFoxesCove(root, kBerth.at.y);
  const PicnicBeach beach = addPicnicBeach(root, {.at = {1.06f, 0.1f}, .scale = 0.64f, .mirrored = true});
  const Fleet fleet = addFleet(root, kBerth);

  auto pool = Link<C_CollectItemsPool>::later();
  auto& hook = addHook(root, fleet.cub);
  auto& bar = addItemsBar(root, pool);

  const auto floating = [&](const std::string& pictureName, size_t kind, bool isTrash) -> Template<C_CollectItem> {
    // The template is kept and run after `floating` has returned, so it copies the arguments and
    // the beach, which are locals. The picture, the hook and the bar are held by reference and
    // have to outlive it.
    return [&shown = picture(pictureName), kind, isTrash, beach, &hook, &bar](Object& thing) -> C_CollectItem& {
      // A toy gets order 0 and its wash 1, a piece of rubbish 2 and 3, so a near item and its wash
      // cover a far one completely.
      const int order = isTrash ? 2 : 0;  // the near row stands in front of the far row's wash
      thing.setLocalScale(flatScale(kThingScale));
      return thing.add<C_CollectItem>({.m_animY = {{0, 0}, {1, isTrash ? 1.5f : 0.4f}},
                                       .mh_objThisSprRend = thing.add<Sprite>(&shown, Sorting{Layer::Actors, order}),
                                       .mh_collider = addTrigger(thing, "thing", Circle{0.125f}),
                                       .mh_objRipple = addWash(thing, {Layer::Actors, order + 1}, Water::shallow),
                                       .m_itemId = kind,
                                       .m_isTrash = isTrash,
                                       .mc_CollectHook = hook,
                                       .mc_CollectItemsBar = bar,
                                       .mh_objTrashCan = beach.canMouth,
                                       .mh_skelAnimTrashCan = beach.trashCan});
    };
  };
  std::vector<Template<C_CollectItem>> toys, rubbish;
  // Toys and rubbish are both numbered from 0, so an id means nothing without `m_isTrash`: 2 is
  // the car among the toys and the boot among the rubbish.
  for (size_t kind = 0; kind < kToys.size(); ++kind) toys.push_back(floating(toyPicture(kind), kind, false));
  for (size_t kind = 0; kind < kRubbish.size(); ++kind)
    rubbish.push_back(floating(std::string("collect/trash/") + kRubbish[kind], kind, true));

  // Row 0 is the near one, with the rubbish, and row 1 the far one, with the toys. Swapping them
  // would upset the drawing orders chosen above.
  auto& points = root.add<C_CollectItemsPoints>(
      {.mmh_row0Points = addRow(root, kRubbishRow), .mmh_row1Points = addRow(root, kToyRow)});
  // Comes last of the parts that depend on each other, since it takes the points, the bar and the
  // finished templates. `*pool` below needs it bound.
  pool.bind(root.add<C_CollectItemsPool>({.mc_CollectItemsPoints = points,
                                          .mc_CollectItemsBar = bar,
                                          .mm_objItemPref = toys,
                                          .mm_objTrashPref = rubbish,
                                          .m_PairsNumber = kItemCount,
                                          .mh_objTrash = root.addChild("trash"),
                                          .mh_objItems = root.addChild("items")}));

  return root.add<C_LevelCollect>({.mc_CollectItemsPool = *pool,
                                   .mc_CollectItemsBar = bar,
                                   .mc_CollectHook = hook,
                                   .mc_CollectShipsPool = addShipsPool<C_CollectShipsPool>(fleet),
                                   .mc_CollectPlayer = fleet.home.add<C_CollectPlayer>(fleet.cub, fleet.box)});
}

}  // namespace stage
