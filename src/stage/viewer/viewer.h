#pragma once

#include "shell/common/game.h"

// Two scenes for developers, outside the game.

namespace stage {

/// Steps through every baked rig and its animations.
void buildViewer(engine::Object& top);

/// The four sample behaviours at work.
void buildSamples(engine::Object& top);

}  // namespace stage
