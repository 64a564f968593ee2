#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

struct Range {
  float min;
  float max;
};

/// A small generator of our own, because the standard distributions differ between libraries.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `min` up to, but not including, `max`.
  int integer(int min, int max);
  /// A place in a collection of that size.
  size_t index(size_t size) { return static_cast<size_t>(integer(0, static_cast<int>(size))); }
  float real(float min, float max);
  float real(Range range) { return real(range.min, range.max); }
  /// -1 or 1.
  int side() { return integer(0, 2) * 2 - 1; }
  Vec2 insideUnitCircle();

 private:
  std::uint32_t next();

  std::uint64_t state_;
};

}  // namespace engine
