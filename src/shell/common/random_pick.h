#pragma once

#include <span>
#include <vector>

#include "engine/math/random.h"

namespace game {

/// A random number from `min` up to, but not including, `max` that is not in `used`; 0 once all are used.
int f_GetRandomExcluding(engine::Random& random, std::span<const int> used, int min, int max);

/// The same for a place among `count`, which is then added to `used`.
size_t drawUnused(engine::Random& random, std::vector<int>& used, size_t count);

}  // namespace game
