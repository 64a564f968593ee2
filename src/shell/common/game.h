#pragma once

// What every file of the game starts from.

#include "engine/engine.h"
#include "shell/common/enums.h"
#include "shell/common/layers.h"

namespace game {

using namespace engine;

}  // namespace game
