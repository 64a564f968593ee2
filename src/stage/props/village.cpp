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

constexpr std::array<Plot, kHouseCount> kPlots{
    {{"village/cottage", px(-335, -240), px(0, -250), {Layer::VillageBack, 0}},
     {"village/tower", px(0, -262), px(0, -240), {Layer::VillageBack, 3}},
     {"village/toadstool", px(288, -85), px(0, -262), {Layer::VillageFront, 0}}}};

}  // namespace

HousesPoolData addVillage(Object& parent, Place place, const EquipHouse& equip) {
  Object& island = addObject(parent, "village", place);
  addSprite(island, "village/island", Layer::Background);
  addRig(island, "windmill", {Layer::Background, 1}, {.at = px(620, -215)});
  addRig(island, "villageSmoke", {Layer::Background, 1}, {.at = kPlots[0].doorstep + px(-111, -396)});

  HousesPoolData houses{};
  for (size_t i = 0; i < kHouseCount; ++i) {
    const auto& [pictureName, doorstep, window, wall] = kPlots[i];
    Object& house = addSprite(island, pictureName, wall, {.at = doorstep}).object();
    Object& nod = addBob(house.addChild("window", window), 0.008f, 0.9f + 0.15f * static_cast<float>(i));
    Sprite& face = addBlankSprite(nod, "face", {wall.layer, wall.order + 1}, {.scale = 0.92f});
    addSprite(house, "village/garden", {wall.layer, wall.order + 3});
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
    animals.mmh_objAnimalPrefabs[kind] = [type = static_cast<PassangerType>(kind), dress](Object& animal) -> Skeleton& {
      Skeleton& skeleton = animal.add<Skeleton>(rig(rigOf(type)), Layer::Passanger, "idle");
      if (dress) dress(animal, type);
      return skeleton;
    };
  }
  return animals;
}

Collider& addPassangerCollider(Object& holder) {
  return addCollider(holder, "passanger", Box{.size = {0.6f, 0.8f}, .centre = {0, 0.26f}});
}

}  // namespace stage
