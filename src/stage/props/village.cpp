/*
 * Builds the island with its three houses, and the recipes for the animals that travel there.
 * `addVillage` lays the scenery first, then gives each plot a wall, a window with an empty face,
 * and a garden, and passes the house to `equip` for its behaviour. What comes back are pointers to
 * those behaviours and to the animals' face pictures. `passangers` makes no animal itself: it
 * returns one function for each kind, to be called on a new object.
 */
#include "stage/props/village.h"

#include "stage/props/fleet.h"

namespace stage {
namespace {

struct Plot {
  const char* picture;
  Vec2 doorstep;  // on the island
  Vec2 window;    // from the doorstep
  Sorting wall;   // the face is one order in front of it, a delivered passenger two, and the garden three
};

// The index is the house's number, also passed to `equip`. A wall on order 3, as the tower's, puts
// its face on 4 and its garden on 6.
constexpr auto kPlots = rowsOf<Plot, kHouseCount>({
    {"village/cottage", px(-335, -240), px(0, -250), {Layer::VillageBack, 0}},
    {"village/tower", px(0, -262), px(0, -240), {Layer::VillageBack, 3}},
    {"village/toadstool", px(288, -85), px(0, -262), {Layer::VillageFront, 0}},
});

struct Prop {
  const char* picture;
  Place place;
};

/// Far to near. They are pictures of their own so that they stay sharp on the big, coarse ground.
constexpr Prop kProps[]{{"tree", {.at = px(770, -140), .scale = 0.85f, .mirrored = true}},
                        {"tree", {.at = px(-555, -160)}},
                        {"tree", {.at = px(735, -72), .scale = 1.1f}},
                        {"fence", {.at = px(565, -66)}},
                        {"tuft", {.at = px(-440, -140)}},
                        {"tuft", {.at = px(-150, -190)}},
                        {"tuft", {.at = px(100, -160)}},
                        {"tuft", {.at = px(-190, -74)}},
                        {"tuft", {.at = px(462, -140)}},
                        {"daisies", {.at = px(-370, -104)}},
                        {"daisies", {.at = px(60, -108), .mirrored = true}},
                        {"daisies", {.at = px(660, -118), .scale = 0.85f}},
                        {"tulips", {.at = px(-275, -92)}},
                        {"tulips", {.at = px(-90, -182), .scale = 0.9f}},
                        {"tulips", {.at = px(-495, -112), .mirrored = true}},
                        {"tulips", {.at = px(452, -48)}},
                        {"boulder", {.at = px(-650, -56), .scale = 0.9f}},
                        {"boulder", {.at = px(540, 16), .scale = 0.8f}},
                        {"boulder", {.at = px(592, 18), .scale = 0.5f, .mirrored = true}},
                        {"jetty", {.at = px(-92, -36)}}};

constexpr Vec2 kSurf[]{px(-610, -42), px(-330, 2), px(60, 22), px(290, 24), px(500, 20), px(690, 8), px(820, -12)};

void addIsland(Object& island) {
  addSprite(island, "village/island", Layer::Background);
  addRig(island, "windmill", {Layer::Background, 1}, {.at = px(560, -205), .scale = 0.85f});
  // Measured from the cottage's doorstep, so the smoke follows if that plot is moved.
  addRig(island, "villageSmoke", {Layer::Background, 1}, {.at = kPlots[0].doorstep + px(-111, -396)});
  // Order 1 belongs to the windmill and the smoke. The twenty props take 2 to 21 in the order of
  // their list, which leaves 22 for the surf, in front of them all.
  int order = 2;
  for (const auto& [name, place] : kProps) {
    addSprite(island, std::string("village/props/") + name, {Layer::Background, order++}, place);
  }
  // One swaying parent carries all the surf, so it moves as a single tide.
  Object& tide = addSway(island, 0.02f, 1.7f);
  for (const Vec2 at : kSurf) addSprite(tide, "village/props/surf", {Layer::Background, order}, {.at = at});
}

}  // namespace

HousesPoolData addVillage(Object& parent, Place place, const EquipHouse& equip) {
  Object& island = addObject(parent, "village", place);
  addIsland(island);

  HousesPoolData houses{};
  for (size_t i = 0; i < kHouseCount; ++i) {
    const auto& [pictureName, doorstep, window, wall] = kPlots[i];
    Object& house = addSprite(island, pictureName, wall, {.at = doorstep}).object();
    // The last number is 0.9, 1.05 and 1.2 for the three houses, so that their windows do not nod
    // in step.
    Object& nod = addBob(house.addChild("window", window), 0.008f, 0.9f + 0.15f * static_cast<float>(i));
    Sprite& face = addBlankSprite(nod, "face", {wall.layer, wall.order + 1}, {.scale = 0.92f});
    addSprite(house, "village/garden", {wall.layer, wall.order + 3});
    // Called once the wall, face and garden exist. `equip` must hold a function, since calling an
    // empty one throws.
    houses.mmc_House[i] = &equip(house, {.mh_objAnimalSprite = face}, i);
  }
  for (size_t kind = 0; kind < kPassangerCount; ++kind) {
    houses.mm_animalFaces[kind] = &faceOf(static_cast<PassangerType>(kind));
  }
  return houses;
}

PassangerSeatData passangers(const std::function<void(Object& animal, PassangerType)>& dress) {
  PassangerSeatData animals;
  for (size_t kind = 0; kind < kPassangerCount; ++kind) {
    // The lambda keeps its own copies of `type` and `dress`, because it runs after this function
    // has returned.
    animals.mmh_objAnimalPrefabs[kind] = [type = static_cast<PassangerType>(kind), dress](Object& animal) -> Skeleton& {
      Skeleton& skeleton = animal.add<Skeleton>(rig(rigOf(type)), Layer::Passanger, "idle");
      // By default `dress` is empty, and calling it then would throw. It runs after the skeleton
      // is added, so it can work on a complete animal.
      if (dress) dress(animal, type);
      return skeleton;
    };
  }
  return animals;
}

Collider& addPassangerCollider(Object& holder) {
  // The box reaches from 0.14 below the holder's origin to 0.66 above it, and 0.3 to either side.
  return addCollider(holder, "passanger", Box{.size = {0.6f, 0.8f}, .centre = {0, 0.26f}});
}

}  // namespace stage
