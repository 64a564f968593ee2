#include "games/hazard/octopus/lanes.h"
#include "games/hazard/octopus/level_octopus.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

/// The gap in the first pair that has not yet gone by; the middle when all have.
int nextFreeLane(const std::vector<C_OctopusFish*>& fishes, float riderX) {
  constexpr float kClearance = 0.2f;
  for (size_t i = 0; i < fishes.size(); i += 2) {
    const Vec2 one = fishes[i]->object().position();
    const Vec2 other = fishes[i + 1]->object().position();
    if (std::max(one.x, other.x) > riderX - kClearance) return -laneAt(one.y) - laneAt(other.y);
  }
  return 0;
}

}  // namespace

// A patient player taps nothing but the two tips.
void playLevelOctopus(Turn& turn) {
  constexpr float kTapX = 0.5f;
  constexpr float kLaneChangeTime = 1.8f;  // seconds: a further tap would start the glide afresh
  const auto& help = turn.the<C_OctopusHelp>();
  if (help.nextTip() < C_OctopusHelp::kTipCount) {
    if (help.isInSight()) turn.tap(turn.named("hand")->position());
    return;
  }
  const Vec2 rider = turn.the<C_OctopusBear>().object().position();
  const int lane = nextFreeLane(turn.the<C_OctopusRocksPool>().f_GetFishesList(), rider.x);
  if (turn.isPatient() || lane == laneAt(rider.y)) return;
  turn.tap({kTapX, heightOfLane(lane)});
  turn.pause(kLaneChangeTime);
}

}  // namespace playtest
