#include "shell/common/random_pick.h"

#include <algorithm>

namespace game {

int f_GetRandomExcluding(engine::Random& random, std::span<const int> used, int min, int max) {
  if (std::ssize(used) >= max - min) return 0;
  while (true) {
    const int drawn = random.integer(min, max);
    if (std::ranges::find(used, drawn) == used.end()) return drawn;
  }
}

}  // namespace game
