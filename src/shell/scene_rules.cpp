/*
 * Answers questions about scenes from fixed lists: their music, their step in the game, whether a
 * change asks for an interstitial, and whether a scene comes after a win. The functions keep no
 * state, and a scene missing from the lists gets the last answer, so a new scene needs a look at
 * each.
 */
#include "shell/scene_rules.h"

#include <algorithm>

namespace game {

using enum C_Enums::SceneType;

namespace {

bool isOneOf(SceneType scene, std::initializer_list<SceneType> scenes) { return std::ranges::count(scenes, scene) > 0; }

}  // namespace

std::optional<Music> musicOf(SceneType scene) {
  if (scene == talkEnd) return std::nullopt;
  if (isOneOf(scene, {levelSea, levelLost})) return Music::SeaLost;
  if (scene == levelDrown) return Music::Drown;
  if (isOneOf(scene, {levelCollect, levelFishing})) return Music::FishingCollect;
  if (isOneOf(scene, {levelStorm, levelTornado, levelCrabs})) return Music::StormTornadoCrabs;
  if (scene == levelPirates) return Music::Pirates;
  if (isOneOf(scene, {levelSeahorse, levelOctopus})) return Music::SeahorseOctopus;
  // The menu, selection and remaining talk scenes end here, and so does levelVillage.
  return Music::MenuSelectTalk;
}

C_Enums::GameStep gameStepOf(SceneType scene) {
  using enum C_Enums::GameStep;
  if (scene == mainMenu) return stepMenu;
  if (scene == selectShip) return stepSelect;
  if (scene == talkStart) return stepStart;
  if (scene == levelSea) return stepSea;
  // Talk scenes that belong to a stop, such as talkCollect, count as part of the mini-game.
  return isOneOf(scene, {talkEnd, talkEndBox0, talkEndBox1}) ? stepEnd : stepMiniGame;
}

bool asksForInterstitial(SceneType from, SceneType to) {
  // These ask wherever they lead, while the list below counts only on the way back to the sea.
  if (isOneOf(from, {levelStorm, levelVillage, levelCrabs, talkFishing})) return true;
  if (to == levelSea) {
    return isOneOf(from, {levelDrown, levelPirates, levelTornado, talkCollect, talkSeahorseEnd, talkOctopusEnd});
  }
  return from == selectShip && to == talkStart;
}

bool followsAWin(SceneType scene, bool isFirstTime) {
  // talkCollect and talkFishing also have a half before their game, so only the second half
  // follows a win.
  return isOneOf(scene, {talkSeahorseEnd, talkOctopusEnd}) ||
         (!isFirstTime && isOneOf(scene, {talkCollect, talkFishing}));
}

}  // namespace game
