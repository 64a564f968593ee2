#pragma once

#include "engine/scene/world.h"
#include "host/window.h"

namespace host {

/// Plays `world` in `window` until the one is quit or the other closed.
void runMainLoop(Window& window, engine::World& world);

}  // namespace host
