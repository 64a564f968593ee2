#pragma once

#include "stage/props/basics.h"

namespace stage {

struct DeepLook {
  float top = 1;                    // the water fills the screen from here down
  float sand = -0.72f;              // the height of the sea bed
  float current = 0;                // units a second at which the sea bed slides left
  SortingLayer layer = Layer::Sea;  // it takes the orders from 100 to 109 there
  float clearing = 0;               // nothing grows within this many units of the middle of a still sea bed
  float growth = 1;                 // the scale of the weed, coral and stones
};

/// The kinds of fish that Fishing and Octopus send, one rig a kind.
inline constexpr std::array kFishRigs{"fishClown",  "fishAngel", "fishPuffer", "fishGold",
                                      "fishParrot", "fishRay",   "fishSardine"};

/// Under water: the deep, shafts of light, a far reef, rising bubbles, and the sand with its weed and coral.
void addDeep(Object& root, const DeepLook& look);

}  // namespace stage
