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
  onceWon,        // the story after a game
  secondHalfWon,  // a story around a game: its second half
};

struct SceneFacts {
  SceneType type;
  std::string_view name;
  std::optional<Music> music;  // the track of its music group
  C_Enums::GameStep step;
  Advert advert;
  Reached reached;
  std::optional<SceneType> leadsTo;  // where it goes once won, or its first half once done; the hub chooses its own
};

namespace scene_rows {

using enum C_Enums::SceneType;
using enum C_Enums::GameStep;
using enum Advert;
using enum Music;
using enum Reached;

// clang-format off
// scene            name               music              step          advert         reached        leadsTo
inline constexpr std::array<SceneFacts, kSceneCount> kScenes{{
  {mainMenu,        "mainMenu",        MenuSelectTalk,    stepMenu,     never,         anyTime,       selectShip},
  {selectShip,      "selectShip",      MenuSelectTalk,    stepSelect,   onSettingOut,  anyTime,       talkStart},
  {levelSea,        "levelSea",        SeaLost,           stepSea,      never,         anyTime,       {}},
  {levelDrown,      "levelDrown",      Drown,             stepMiniGame, onReturnToSea, anyTime,       levelSea},
  {levelCollect,    "levelCollect",    FishingCollect,    stepMiniGame, never,         anyTime,       talkCollect},
  {levelStorm,      "levelStorm",      StormTornadoCrabs, stepMiniGame, onLeaving,     anyTime,       levelSea},
  {levelLost,       "levelLost",       SeaLost,           stepMiniGame, never,         anyTime,       levelVillage},
  {levelVillage,    "levelVillage",    MenuSelectTalk,    stepMiniGame, onLeaving,     anyTime,       levelSea},
  {levelFishing,    "levelFishing",    FishingCollect,    stepMiniGame, never,         anyTime,       talkFishing},
  {levelPirates,    "levelPirates",    Pirates,           stepMiniGame, onReturnToSea, anyTime,       levelSea},
  {levelTornado,    "levelTornado",    StormTornadoCrabs, stepMiniGame, onReturnToSea, anyTime,       levelSea},
  {levelCrabs,      "levelCrabs",      StormTornadoCrabs, stepMiniGame, onLeaving,     anyTime,       levelSea},
  {levelSeahorse,   "levelSeahorse",   SeahorseOctopus,   stepMiniGame, never,         anyTime,       talkSeahorseEnd},
  {levelOctopus,    "levelOctopus",    SeahorseOctopus,   stepMiniGame, never,         anyTime,       talkOctopusEnd},
  {talkStart,       "talkStart",       MenuSelectTalk,    stepStart,    never,         anyTime,       levelSea},
  {talkCollect,     "talkCollect",     MenuSelectTalk,    stepMiniGame, onReturnToSea, secondHalfWon, levelCollect},
  {talkLost,        "talkLost",        MenuSelectTalk,    stepMiniGame, never,         anyTime,       levelLost},
  {talkFishing,     "talkFishing",     MenuSelectTalk,    stepMiniGame, onLeaving,     secondHalfWon, levelFishing},
  {talkSeahorse,    "talkSeahorse",    MenuSelectTalk,    stepMiniGame, never,         anyTime,       levelSeahorse},
  {talkSeahorseEnd, "talkSeahorseEnd", MenuSelectTalk,    stepMiniGame, onReturnToSea, onceWon,       levelSea},
  {talkOctopus,     "talkOctopus",     MenuSelectTalk,    stepMiniGame, never,         anyTime,       levelOctopus},
  {talkOctopusEnd,  "talkOctopusEnd",  MenuSelectTalk,    stepMiniGame, onReturnToSea, onceWon,       levelSea},
  {talkEnd,         "talkEnd",         {},                stepEnd,      never,         anyTime,       {}},
  {talkEndBox0,     "talkEndBox0",     MenuSelectTalk,    stepEnd,      never,         anyTime,       mainMenu},
  {talkEndBox1,     "talkEndBox1",     MenuSelectTalk,    stepEnd,      never,         anyTime,       mainMenu},
}};
// clang-format on

}  // namespace scene_rows

using scene_rows::kScenes;

/// Whether a table has a row for each scene, row i for scene i, so that a missing or misplaced row does not compile.
template <class Rows>
constexpr bool isInSceneOrder(const Rows& rows) {
  return rows.size() == kSceneCount && isInEnumOrder(rows, &Rows::value_type::type);
}
static_assert(isInSceneOrder(kScenes));

/// The scene in which the voyage of a box ends.
struct Ending {
  BoxType box;
  SceneType scene;
};

inline constexpr std::array<Ending, kBoxCount> kEndings{{
    {BoxType::box_0, SceneType::talkEndBox0},
    {BoxType::box_1, SceneType::talkEndBox1},
}};
static_assert(isInEnumOrder(kEndings, &Ending::box));

constexpr const SceneFacts& factsOf(SceneType scene) { return kScenes.at(indexOf(scene)); }
constexpr std::string_view nameOf(SceneType scene) { return factsOf(scene).name; }
std::optional<SceneType> sceneNamed(std::string_view name);

/// The track of the scene's music group; talkEnd has none.
constexpr std::optional<Music> musicOf(SceneType scene) { return factsOf(scene).music; }
constexpr C_Enums::GameStep gameStepOf(SceneType scene) { return factsOf(scene).step; }
constexpr SceneType endingOf(BoxType box) { return kEndings.at(indexOf(box)).scene; }
bool asksForInterstitial(SceneType from, SceneType to);
/// Whether a scene of a stop is reached only once its game has been won.
bool followsAWin(SceneType scene, bool isFirstTime);

}  // namespace game
