#include "shell/common/enums.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, kSceneCount> kSceneNames{
    "mainMenu",       "selectShip",   "levelSea",     "levelDrown",   "levelCollect", "levelStorm",      "levelLost",
    "levelVillage",   "levelFishing", "levelPirates", "levelTornado", "levelCrabs",   "levelSeahorse",   "levelOctopus",
    "talkStart",      "talkCollect",  "talkLost",     "talkFishing",  "talkSeahorse", "talkSeahorseEnd", "talkOctopus",
    "talkOctopusEnd", "talkEnd",      "talkEndBox0",  "talkEndBox1"};

constexpr std::array<std::string_view, kPassangerCount> kPassangerNames{"Cat",   "Dog",    "Elephant",
                                                                        "Mouse", "Rabbit", "Sheep"};

}  // namespace

std::string_view nameOf(SceneType scene) { return kSceneNames.at(indexOf(scene)); }
std::string_view nameOf(PassangerType passanger) { return kPassangerNames.at(indexOf(passanger)); }

std::optional<SceneType> sceneNamed(std::string_view name) {
  const auto found = std::ranges::find(kSceneNames, name);
  if (found == kSceneNames.end()) return std::nullopt;
  return static_cast<SceneType>(found - kSceneNames.begin());
}

}  // namespace game
