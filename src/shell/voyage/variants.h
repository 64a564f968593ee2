#pragma once

#include "shell/common/scene_type.h"
#include "shell/voyage/stops.h"

// The games that each stop plays. The hub's markers are checked against it.

namespace game {

struct Variant {
  SceneType first;  // the rest follow from the scene table
  Task task;
};

struct StopVariants {
  StopType type;
  Variant first;
  std::optional<Variant> second{};  // without one, the first is played on every voyage
};

namespace variant_rows {

using enum C_Enums::SceneType;

inline constexpr std::array<StopVariants, kStopCount> kVariants{{
    {StopType::LostOrDrown, {talkLost, Task::Lifebuoy}, Variant{levelDrown, Task::Lifebuoy}},
    {StopType::Seahorse, {talkSeahorse, Task::Seahorse}},
    {StopType::CrabsOrPirates, {levelCrabs, Task::Crab}, Variant{levelPirates, Task::PirateHat}},
    {StopType::FishingOrCollect, {talkFishing, Task::Fish}, Variant{talkCollect, Task::Bin}},
    {StopType::StormOrTornado, {levelStorm, Task::Storm}, Variant{levelTornado, Task::Tornado}},
    {StopType::Octopus, {talkOctopus, Task::Octopus}},
}};

}  // namespace variant_rows

using variant_rows::kVariants;
static_assert(isInEnumOrder(kVariants, &StopVariants::type));

}  // namespace game
