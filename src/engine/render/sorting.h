#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// The application names its layers; a higher one is drawn in front.
enum class SortingLayer : int {};

struct Sorting {
  constexpr Sorting(SortingLayer sortingLayer = {}, int sortingOrder = 0) : layer(sortingLayer), order(sortingOrder) {}
  auto operator<=>(const Sorting&) const = default;

  SortingLayer layer;
  int order;  // within the layer
};

/// Of two renderers with the same sorting, the one made later is in front.
struct DrawRank {
  auto operator<=>(const DrawRank&) const = default;

  Sorting sorting;
  std::uint64_t serial = 0;
};

}  // namespace engine
