#pragma once

#include <optional>

#include "shell/audio/sounds.h"
#include "shell/common/enums.h"

namespace game {

/// The track of the scene's music group; talkEnd has none.
std::optional<Music> musicOf(SceneType scene);

C_Enums::GameStep gameStepOf(SceneType scene);

bool asksForInterstitial(SceneType from, SceneType to);

/// Whether a stop's scene is reached only once its game has been won: the closing half of a story around a game.
bool followsAWin(SceneType scene, bool isFirstTime);

}  // namespace game
