/*
 * Declares the closing scene of the seahorse story, where the house appears in one of two designs.
 * The scene passes a HouseType to the house, which finds that design's pictures through a constant
 * table and puts them on its sprites, part by part.
 */
#pragma once

#include "games/helping/seahorse/engine.h"
#include "games/helping/seahorse/house_part.h"
#include "story/kit/talk_scene.h"

namespace game {

using C_TalkSeahorseEndBear = TalkBear;
using C_TalkSeahorseEngine = C_SeahorseEngine;

struct TalkSeahorseEndHouseData {
  // The sprites and both picture sets share one part index: sprite 0 takes picture 0 of the chosen
  // design.
  PerHousePart<Sprite*> mmh_houseParts;
  PerHousePart<const Picture*> mm_house0_parts;
  PerHousePart<const Picture*> mm_house1_parts;
};

/// The field that holds the pictures of each design.
struct HouseDesignPictures {
  HouseType house;
  // A pointer to a member names the array without an object, so one constant table can serve any
  // house.
  PerHousePart<const Picture*> TalkSeahorseEndHouseData::*parts;
};

inline constexpr std::array<HouseDesignPictures, kHouseTypeCount> kHouseDesignPictures{{
    {HouseType::house0, &TalkSeahorseEndHouseData::mm_house0_parts},
    {HouseType::house1, &TalkSeahorseEndHouseData::mm_house1_parts},
}};
// f_SetHouse indexes the table by enum value, so swapped rows would show the wrong design; this
// stops the build instead.
static_assert(isInEnumOrder(kHouseDesignPictures, &HouseDesignPictures::house));

/// The finished house.
class C_TalkSeahorseEndHouse : public Behaviour<TalkSeahorseEndHouseData> {
 public:
  using Behaviour::Behaviour;

  void f_SetHouse(HouseType _houseType);
};

class C_TalkSeahorseEndPlayer : public Script {
 public:
  using Script::Script;

  void f_EndLevel() override;

 private:
  void f_PlayScenario(int _levelStep) override;
};

struct TalkSeahorseEndData {
  C_TalkSeahorseEngine& mc_TalkSeahorseEngine;
  C_TalkSeahorseEndHouse& mc_TalkSeahorseEndHouse;
};

/// After the game: the seahorse thanks the cub beside the house that he built.
class C_TalkSeahorseEnd : public Behaviour<TalkSeahorseEndData, TalkScene> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
