#pragma once

#include "services/plugins/plugin.h"

namespace plugins {

/// Defines the extras plugin on the world's bridge: dialogs and toasts drawn over the game, and a rate value that is
/// kept in the data folder.
void installDesktopExtras(World& world, ExtrasLook look, Courier courier);

}  // namespace plugins
