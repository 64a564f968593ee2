#pragma once

// What behaviours and scene data need of the engine, in one precompiled header.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/interpolate.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/link.h"
#include "engine/scene/world.h"
