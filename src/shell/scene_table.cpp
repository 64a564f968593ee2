/*
 * Answers questions about scenes from the rows of `kScenes`, by a search on the name or a switch
 * on one column.
 */
#include "shell/scene_table.h"

#include <algorithm>

namespace game {

std::optional<SceneType> sceneNamed(std::string_view name) {
  const auto found = std::ranges::find(kScenes, name, &SceneFacts::name);
  if (found == kScenes.end()) return std::nullopt;
  return found->type;
}

bool asksForInterstitial(SceneType from, SceneType to) {
  switch (factsOf(from).advert) {
    case Advert::never: return false;
    case Advert::onLeaving: return true;
    case Advert::onReturnToSea: return to == SceneType::levelSea;
    case Advert::onSettingOut: return to == SceneType::talkStart;
  }
  return false;
}

// `talkFishing` is `secondHalfWon`: its first showing leads to the game and gives false, its
// second follows the win and gives true.
bool followsAWin(SceneType scene, bool isFirstTime) {
  switch (factsOf(scene).reached) {
    case Reached::anyTime: return false;
    case Reached::onceWon: return true;
    case Reached::secondHalfWon: return !isFirstTime;
  }
  return false;
}

}  // namespace game
