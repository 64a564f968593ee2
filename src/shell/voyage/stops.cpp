#include "shell/voyage/stops.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/common/scene_type.h"
#include "shell/scene_table.h"

namespace game {
namespace {

using enum C_Enums::SceneType;

constexpr int kCodesPerType = 10;

struct Variant {
  SceneType first;  // the rest follow from the scene table
  size_t task;
};

const std::vector<Variant>& variantsOf(StopType type) {
  static const std::array<std::vector<Variant>, kStopCount> kVariants{{
      {{talkLost, 0}, {levelDrown, 0}},
      {{talkSeahorse, 1}},
      {{levelCrabs, 3}, {levelPirates, 4}},
      {{talkFishing, 5}, {talkCollect, 6}},
      {{levelStorm, 7}, {levelTornado, 8}},
      {{talkOctopus, 9}},
  }};
  return kVariants.at(indexOf(type));
}

const Variant& variantOf(Stop stop) { return variantsOf(stop.type).at(static_cast<size_t>(stop.variant)); }

// Each scene of a stop leads to the next when it is won, until the hub; a story around a game is met twice.
bool isOfVariant(const Variant& variant, SceneType scene) {
  std::vector<SceneType> played;
  for (std::optional<SceneType> next = variant.first; next && next != levelSea; next = factsOf(*next).leadsTo) {
    if (*next == scene) return true;
    if (std::ranges::count(played, *next) > 0) return false;
    played.push_back(*next);
  }
  return false;
}

}  // namespace

Stop Stop::following(int code) {
  const auto type = static_cast<StopType>(code / kCodesPerType);
  return {type, variantsOf(type).size() > 1 && code % kCodesPerType == 0 ? 1 : 0};
}

Stop Stop::containing(SceneType scene) {
  for (size_t type = 0; type < kStopCount; ++type) {
    for (Stop stop{static_cast<StopType>(type), 0}; stop.variant < std::ssize(variantsOf(stop.type)); ++stop.variant) {
      if (isOfVariant(variantOf(stop), scene)) return stop;
    }
  }
  throw std::invalid_argument(std::string(nameOf(scene)) + " belongs to no stop");
}

int Stop::code() const { return static_cast<int>(type) * kCodesPerType + variant; }
SceneType Stop::firstScene() const { return variantOf(*this).first; }
size_t Stop::task() const { return variantOf(*this).task; }

}  // namespace game
