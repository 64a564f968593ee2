/*
 * Maps between stored codes, stops and scenes, using the rows of kVariants. A code is ten times
 * the type plus the variant, so code(), following() and typeOf() must agree on kCodesPerType.
 */
#include "shell/voyage/stops.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/scene_table.h"
#include "shell/voyage/variants.h"

namespace game {
namespace {

using enum C_Enums::SceneType;

constexpr int kCodesPerType = 10;

const StopVariants& variantsOf(StopType type) { return kVariants.at(indexOf(type)); }

const Variant& variantOf(Stop stop) {
  const StopVariants& variants = variantsOf(stop.type);
  if (stop.variant != 0 && stop.variant != 1) throw std::out_of_range("a stop has no more than two variants");
  // Variant 1 of a type that has no second one throws here, from value().
  return stop.variant == 0 ? variants.first : variants.second.value();
}

// Each scene of a stop leads to the next when it is won, until the hub; a story around a game is met twice.
bool isOfVariant(const Variant& variant, SceneType scene) {
  std::vector<SceneType> played;
  for (std::optional<SceneType> next = variant.first; next && next != levelSea; next = factsOf(*next).leadsTo) {
    if (*next == scene) return true;
    // The next scene depends on the current one alone, so a repeat means a loop whose scenes have
    // all been compared.
    if (std::ranges::count(played, *next) > 0) return false;
    played.push_back(*next);
  }
  return false;
}

}  // namespace

Stop Stop::following(int code) {
  const auto type = static_cast<StopType>(code / kCodesPerType);
  // Code 20 becomes CrabsOrPirates 1 and code 21 becomes 0; Seahorse has no second variant, so it
  // stays at 0.
  return {type, variantsOf(type).second && code % kCodesPerType == 0 ? 1 : 0};
}

Stop Stop::containing(SceneType scene) {
  for (const StopVariants& variants : kVariants) {
    if (isOfVariant(variants.first, scene)) return {variants.type, 0};
    if (variants.second && isOfVariant(*variants.second, scene)) return {variants.type, 1};
  }
  throw std::invalid_argument(std::string(nameOf(scene)) + " belongs to no stop");
}

std::optional<StopType> Stop::typeOf(int code) {
  // Division rounds towards zero, so without the first test -5 would count as type 0.
  if (code < 0 || code / kCodesPerType >= static_cast<int>(kStopCount)) return std::nullopt;
  return static_cast<StopType>(code / kCodesPerType);
}

int Stop::code() const { return static_cast<int>(type) * kCodesPerType + variant; }
SceneType Stop::firstScene() const { return variantOf(*this).first; }
size_t Stop::task() const { return indexOf(variantOf(*this).task); }

}  // namespace game
