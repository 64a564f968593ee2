/*
 * Draws at random until a number turns up that is not yet used.
 */
#include "shell/common/random_pick.h"

#include <algorithm>

namespace game {

int f_GetRandomExcluding(engine::Random& random, std::span<const int> used, int min, int max) {
  // Without this the loop would never end once 0, 1 and 2 of 0 to 3 are used.
  if (std::ssize(used) >= max - min) return 0;
  while (true) {
    const int drawn = random.integer(min, max);
    if (std::ranges::find(used, drawn) == used.end()) return drawn;
  }
}

size_t drawUnused(engine::Random& random, std::vector<int>& used, size_t count) {
  return static_cast<size_t>(used.emplace_back(f_GetRandomExcluding(random, used, 0, static_cast<int>(count))));
}

}  // namespace game
