#include "games/helping/fishing/fishes_pool.h"
#include "playtest/players/players.h"

namespace playtest {

// Like a child, it taps where a fish is, not where it will be.
void playLevelFishing(Turn& turn) {
  const auto fishes = turn.touchable("fish");
  if (fishes.empty() || turn.the<game::C_FishingNet>().f_GetScalingState() ||
      turn.the<game::C_FishingFishesPool>().isWon())
    return;
  const auto offCentre = [](const Collider* fish) { return std::abs(centreOf(*fish).x); };
  turn.tap(centreOf(*std::ranges::min(fishes, {}, offCentre)));
}

}  // namespace playtest
