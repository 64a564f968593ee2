/*
 * Evaluates keyed curves and gradients by finding the span around a time and blending its two end
 * keys. The constructors insist on two keys, which `spanEnd` relies on. A curve also stores one
 * slope per key, and evaluation bends the eased blend by them.
 */
#include "engine/math/curve.h"

#include <stdexcept>

#include "engine/math/interpolate.h"

namespace engine {
namespace {

/// The index of the key that ends the span holding `time`.
template <class Key>
size_t spanEnd(const std::vector<Key>& keys, float time) {
  // Starting at 1 keeps `end - 1` valid. Times outside the keys land in the first or last span,
  // where `inverseLerp` clamps them.
  size_t end = 1;
  while (end + 1 < keys.size() && keys[end].time < time) ++end;
  return end;
}

void requireSpan(size_t keyCount) {
  if (keyCount < 2) throw std::invalid_argument("a curve or gradient needs two keys");
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {
  requireSpan(keys_.size());
  const auto slopeAfter = [this](size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  for (size_t i = 0; i < keys_.size(); ++i) {
    // At either end both slopes come from the one neighbouring span, so the key takes that span's
    // slope.
    const float before = slopeAfter(i > 0 ? i - 1 : 0);
    const float after = slopeAfter(std::min(i, keys_.size() - 2));
    // The harmonic mean keeps each span between its keys; a peak or a dip is flat.
    slopes_.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
  }
}

Curve Curve::eased(std::initializer_list<Key> keys) {
  Curve curve(keys);
  curve.slopes_.assign(keys.size(), 0);
  return curve;
}

float Curve::operator()(float time) const {
  const size_t end = spanEnd(keys_, time);
  const Key& from = keys_[end - 1];
  const Key& to = keys_[end];
  const float t = inverseLerp(from.time, to.time, time);
  // Keys (0, 0) and (1, 1) have slopes of 1: at 0.25 smoothstep gives 0.15625 and the bend
  // 0.09375, together the straight line's 0.25.
  const float bend = t * (1 - t) * ((1 - t) * slopes_[end - 1] - t * slopes_[end]);
  return lerp(from.value, to.value, smoothstep(t)) + bend * (to.time - from.time);
}

Gradient::Gradient(std::initializer_list<Key> keys) : keys_(keys) { requireSpan(keys_.size()); }

Color Gradient::operator()(float time) const {
  const size_t end = spanEnd(keys_, time);
  const Key& from = keys_[end - 1];
  const Key& to = keys_[end];
  return lerp(from.color, to.color, inverseLerp(from.time, to.time, time));
}

}  // namespace engine
