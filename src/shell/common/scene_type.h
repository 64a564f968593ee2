#pragma once

#include "shell/common/enums.h"

namespace game {

/// A new scene goes at the end, with a row of its own in `kScenes` (shell/scene_table.h) and in the stage's builders.
// clang-format off
enum class C_Enums::SceneType {
  mainMenu, selectShip, levelSea,
  levelDrown, levelCollect, levelStorm, levelLost, levelVillage, levelFishing, levelPirates, levelTornado, levelCrabs,
  levelSeahorse, levelOctopus,
  talkStart, talkCollect, talkLost, talkFishing, talkSeahorse, talkSeahorseEnd, talkOctopus, talkOctopusEnd,
  talkEnd, talkEndBox0, talkEndBox1,
};
// clang-format on

}  // namespace game
