#pragma once

#include "services/plugins/plugin.h"

namespace plugins {

/// Defines the ads plugin and its notifier registry on the world's bridge. It never uses the network: it reports no
/// fill, or shows test adverts if it is constructed for testing.
void installDesktopAds(World& world, AdsLook look, Courier courier);

}  // namespace plugins
