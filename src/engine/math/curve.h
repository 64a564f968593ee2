#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A value over time, through keys in rising order of time. The first and last keys hold outside their span.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  /// Flows through the keys without a kink and never overshoots one. Two keys make a straight line.
  Curve(std::initializer_list<Key> keys);

  /// Comes to rest at every key.
  static Curve eased(std::initializer_list<Key> keys);

  float operator()(float time) const;

 private:
  std::vector<Key> keys_;
  std::vector<float> slopes_;
};

/// A colour over 0..1, blended straight between keys in rising order.
class Gradient {
 public:
  struct Key {
    float time;
    Color color;
  };

  Gradient(std::initializer_list<Key> keys);

  Color operator()(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
