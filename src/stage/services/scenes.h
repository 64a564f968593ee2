#pragma once

#include "stage/props/basics.h"

// The scenes that lie outside the game scene. Each is built below the world's top object.

namespace stage {

void buildLogo(Object& top);
void buildAdsPanel(Object& top);
void buildServicesPanel(Object& top);

}  // namespace stage
