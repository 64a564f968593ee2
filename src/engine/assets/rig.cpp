/*
 * Samples keyed channels into part poses and chains those poses into placements in the rig's own
 * space. `setupPose` writes each part's setup, `Animation::apply` overwrites the properties its
 * channels drive, and `place` then combines parent with child. Properties without a channel keep
 * what the span held before, and spans are indexed by part, so they need room for all of them.
 */
#include "engine/assets/rig.h"

#include <stdexcept>

#include "engine/math/interpolate.h"

namespace engine {
namespace {

float eased(Channel::Ease ease, float t) {
  switch (ease) {
    case Channel::Ease::smooth: return smoothstep(t);
    case Channel::Ease::linear: return t;
    case Channel::Ease::in: return t * t;
    case Channel::Ease::out: return t * (2 - t);
    case Channel::Ease::step: break;
  }
  return 0;
}

}  // namespace

void Channel::apply(float time, PartPose& pose) const {
  // A time equal to the period is kept, so the end can be reached: with a period of 2, time 2
  // stays 2 and 5 becomes 1.
  if (period > 0 && time > period) time = std::fmod(time, period);
  size_t at = 0;
  while (at + 1 < keys.size() && keys[at + 1].time <= time) ++at;
  const Key& from = keys[at];
  // On the last key both ends are the same, `inverseLerp` gives 0 and the value holds. There must
  // be at least one key.
  const Key& to = keys[std::min(at + 1, keys.size() - 1)];
  const Vec2 value = lerp(from.value, to.value, eased(from.ease, inverseLerp(from.time, to.time, time)));

  switch (property) {
    case Property::move: pose.move = value; break;
    case Property::rotate: pose.rotation = value.x; break;
    case Property::scale: pose.scale = value; break;
    case Property::alpha: pose.alpha = value.x; break;
    // Pictures do not blend: the earlier key's picture stays until the next key's time.
    case Property::swap: pose.picture = from.picture; break;
  }
}

void Animation::apply(float time, std::span<PartPose> pose) const {
  for (const Channel& channel : channels) channel.apply(time, pose[channel.part]);
}

const Animation* Rig::findAnimation(std::string_view animationName) const {
  const auto found = std::ranges::find(animations, animationName, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

const Animation& Rig::animation(std::string_view animationName) const {
  if (const Animation* found = findAnimation(animationName)) return *found;
  throw lacks("animation", animationName);
}

size_t Rig::partIndex(std::string_view partName) const {
  const auto found = std::ranges::find(parts, partName, &Part::name);
  if (found == parts.end()) throw lacks("part", partName);
  return static_cast<size_t>(found - parts.begin());
}

std::out_of_range Rig::lacks(std::string_view what, std::string_view thing) const {
  const std::string lacking = " has no " + std::string(what) + " " + std::string(thing);
  return std::out_of_range(index.empty() ? "rig " + name + lacking : index + lacking + " in rig " + name);
}

void Rig::setupPose(std::span<PartPose> pose) const {
  for (size_t i = 0; i < parts.size(); ++i) pose[i] = parts[i].setup;
}

void Rig::place(std::span<const PartPose> pose, std::span<Affine> places) const {
  // A parent's place must be written before its children multiply by it. Part 0 is the root and
  // skips the lookup.
  for (const size_t i : parentsFirst) {
    const Affine local = Affine::of(parts[i].offset + pose[i].move, pose[i].rotation, pose[i].scale);
    places[i] = i == 0 ? local : places[parts[i].parent] * local;
  }
}

}  // namespace engine
