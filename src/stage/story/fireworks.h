#pragma once

#include "stage/props/basics.h"
#include "story/ending/fireworks/firework_pool.h"

namespace stage {

/// The show that goes up from `box`: rings, hearts, stars and bears' heads in five colours.
C_TalkEndBox1_BoxFireworkPool& addFireworks(Object& root, Object& box);

}  // namespace stage
