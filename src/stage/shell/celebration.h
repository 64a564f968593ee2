/*
 * Declares the builder that gives `parent` its `C_EndingFX` celebration.
 */
#pragma once

#include "shell/celebration/ending_fx.h"

namespace stage {

game::C_EndingFX& addCelebration(engine::Object& parent);

}  // namespace stage
