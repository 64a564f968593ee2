#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "shell/audio/music.h"
#include "shell/common/scene_type.h"

// What the shell knows of each scene, one row a scene. The stage's builders are checked against it.

namespace game {

/// When leaving a scene asks for an interstitial advert.
enum class Advert {
  never,
  onLeaving,      // for whichever scene comes next
  onReturnToSea,  // only when the hub comes next
  onSettingOut,   // only when talkStart comes next
};

/// Whether reaching a scene of a stop means that its game has been won.
enum class Reached {
  anyTime,
  onceWon,            // the story after a game
  secondHalfOnceWon,  // a story around a game: its second half
};

struct SceneFacts {
  SceneType type;
  std::string_view name;
  std::optional<Music> music;  // the track of its music group
  C_Enums::GameStep step;
  Advert advert;
  Reached reached;
};

namespace scene_rows {

using enum C_Enums::SceneType;
using enum C_Enums::GameStep;
using enum Advert;
using enum Music;
using enum Reached;

// clang-format off
inline constexpr std::array kScenes{
    SceneFacts{mainMenu,         "mainMenu",         MenuSelectTalk,     stepMenu,      never,          anyTime},
    SceneFacts{selectShip,       "selectShip",       MenuSelectTalk,     stepSelect,    onSettingOut,   anyTime},
    SceneFacts{levelSea,         "levelSea",         SeaLost,            stepSea,       never,          anyTime},
    SceneFacts{levelDrown,       "levelDrown",       Drown,              stepMiniGame,  onReturnToSea,  anyTime},
    SceneFacts{levelCollect,     "levelCollect",     FishingCollect,     stepMiniGame,  never,          anyTime},
    SceneFacts{levelStorm,       "levelStorm",       StormTornadoCrabs,  stepMiniGame,  onLeaving,      anyTime},
    SceneFacts{levelLost,        "levelLost",        SeaLost,            stepMiniGame,  never,          anyTime},
    SceneFacts{levelVillage,     "levelVillage",     MenuSelectTalk,     stepMiniGame,  onLeaving,      anyTime},
    SceneFacts{levelFishing,     "levelFishing",     FishingCollect,     stepMiniGame,  never,          anyTime},
    SceneFacts{levelPirates,     "levelPirates",     Pirates,            stepMiniGame,  onReturnToSea,  anyTime},
    SceneFacts{levelTornado,     "levelTornado",     StormTornadoCrabs,  stepMiniGame,  onReturnToSea,  anyTime},
    SceneFacts{levelCrabs,       "levelCrabs",       StormTornadoCrabs,  stepMiniGame,  onLeaving,      anyTime},
    SceneFacts{levelSeahorse,    "levelSeahorse",    SeahorseOctopus,    stepMiniGame,  never,          anyTime},
    SceneFacts{levelOctopus,     "levelOctopus",     SeahorseOctopus,    stepMiniGame,  never,          anyTime},
    SceneFacts{talkStart,        "talkStart",        MenuSelectTalk,     stepStart,     never,          anyTime},
    SceneFacts{talkCollect,      "talkCollect",      MenuSelectTalk,     stepMiniGame,  onReturnToSea,  secondHalfOnceWon},
    SceneFacts{talkLost,         "talkLost",         MenuSelectTalk,     stepMiniGame,  never,          anyTime},
    SceneFacts{talkFishing,      "talkFishing",      MenuSelectTalk,     stepMiniGame,  onLeaving,      secondHalfOnceWon},
    SceneFacts{talkSeahorse,     "talkSeahorse",     MenuSelectTalk,     stepMiniGame,  never,          anyTime},
    SceneFacts{talkSeahorseEnd,  "talkSeahorseEnd",  MenuSelectTalk,     stepMiniGame,  onReturnToSea,  onceWon},
    SceneFacts{talkOctopus,      "talkOctopus",      MenuSelectTalk,     stepMiniGame,  never,          anyTime},
    SceneFacts{talkOctopusEnd,   "talkOctopusEnd",   MenuSelectTalk,     stepMiniGame,  onReturnToSea,  onceWon},
    SceneFacts{talkEnd,          "talkEnd",          std::nullopt,       stepEnd,       never,          anyTime},
    SceneFacts{talkEndBox0,      "talkEndBox0",      MenuSelectTalk,     stepEnd,       never,          anyTime},
    SceneFacts{talkEndBox1,      "talkEndBox1",      MenuSelectTalk,     stepEnd,       never,          anyTime},
};
// clang-format on

}  // namespace scene_rows

using scene_rows::kScenes;

inline constexpr size_t kSceneCount = kScenes.size();

/// Whether a table has a row for each scene, row i for scene i, so that a missing or misplaced row does not compile.
template <class Rows>
constexpr bool isInSceneOrder(const Rows& rows) {
  return rows.size() == kSceneCount && isInEnumOrder(rows, &Rows::value_type::type);
}
static_assert(isInSceneOrder(kScenes));

constexpr const SceneFacts& factsOf(SceneType scene) { return kScenes.at(indexOf(scene)); }
constexpr std::string_view nameOf(SceneType scene) { return factsOf(scene).name; }
std::optional<SceneType> sceneNamed(std::string_view name);

/// The track of the scene's music group; talkEnd has none.
constexpr std::optional<Music> musicOf(SceneType scene) { return factsOf(scene).music; }
constexpr C_Enums::GameStep gameStepOf(SceneType scene) { return factsOf(scene).step; }
bool asksForInterstitial(SceneType from, SceneType to);
/// Whether a scene of a stop is reached only once its game has been won.
bool followsAWin(SceneType scene, bool isFirstTime);

}  // namespace game
