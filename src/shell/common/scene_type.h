#pragma once

#include "shell/common/enums.h"

namespace game {

/// A new scene goes at the end, before `count`; docs/architecture.md lists the tables that then want a row.
// clang-format off
enum class C_Enums::SceneType {
  mainMenu, selectShip, levelSea,
  levelDrown, levelCollect, levelStorm, levelLost, levelVillage, levelFishing, levelPirates, levelTornado, levelCrabs,
  levelSeahorse, levelOctopus,
  talkStart, talkCollect, talkLost, talkFishing, talkSeahorse, talkSeahorseEnd, talkOctopus, talkOctopusEnd,
  talkEnd, talkEndBox0, talkEndBox1,
  count,  // not a scene: the size of every table of scenes
};
// clang-format on

inline constexpr size_t kSceneCount = indexOf(SceneType::count);

}  // namespace game
