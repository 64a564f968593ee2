#pragma once

#include "shell/common/game.h"

namespace game {

/// A ship takes a hit: it heels by `degrees`, swings half as far the other way, and rights itself.
Routine wobble(Object& ship, float degrees);

}  // namespace game
