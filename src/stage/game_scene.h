#pragma once

#include <optional>

#include "shell/game_scenes.h"

namespace stage {

/// The whole game: its twenty-five scenes and the services that they share.
void buildGameScene(engine::Object& top, std::optional<game::Shortcut> shortcut);

}  // namespace stage
