/*
 * Holds the fruit kinds that the crab and pirate levels share, and the call that turns a kind into
 * the data of a fruit.
 */
#pragma once

#include "games/hazard/fruit_fight/fruit.h"
#include "stage/props/basics.h"

namespace stage {

struct FruitKind {
  const char* picture;
  Color juice;
};

inline constexpr auto kFruitKinds = std::to_array<FruitKind>({{"hazard/apple", rgb(0xf55246)},
                                                              {"hazard/orange", rgb(0xffa52b)},
                                                              {"hazard/watermelon", rgb(0xff6474)},
                                                              {"hazard/pineapple", rgb(0xffde45)},
                                                              {"hazard/banana", rgb(0xffde45)},
                                                              {"hazard/grapes", rgb(0xad72ee)}});

/// Gives `fruit` its picture and a splash of its juice, both drawn at `scale`.
FruitData addFruitLook(Object& fruit, const FruitKind& kind, float scale);

}  // namespace stage
