#pragma once

#include "services/plugins/look.h"

namespace stage {

/// The dialogs and toasts. Each dialog shows what it asks in pictures, and has a line for grown-ups besides.
plugins::ExtrasLook extrasLook();
/// The test adverts.
plugins::AdsLook adsLook();

}  // namespace stage
