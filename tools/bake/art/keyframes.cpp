/*
 * Turns keyframe files into the animations of one rig. bakeAnimations first merges the files into
 * one object, so that an animation can use a layer from another file, and then bakes them name by
 * name. For each, AnimationBaker descends through the layers and collects channels in a map by
 * part and property, where what is written later replaces what came before. Errors gain the file,
 * and the animation once baking has begun, on their way out.
 */
#include "bake/art/keyframes.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/art/image.h"
#include "engine/assets/rig.h"

namespace bake {
namespace {

using Property = engine::Channel::Property;
using Ease = engine::Channel::Ease;

constexpr int kDeepestLayer = 8;  // beyond this, layers are taken to contain one another

template <class Value>
Value named(const std::map<std::string, Value>& values, const std::string& name, const std::string& kind) {
  const auto found = values.find(name);
  if (found == values.end()) throw std::runtime_error("unknown " + kind + " " + name);
  return found->second;
}

const std::map<std::string, Property> kProperties{{"move", Property::move},
                                                  {"rotate", Property::rotate},
                                                  {"scale", Property::scale},
                                                  {"alpha", Property::alpha},
                                                  {"swap", Property::swap}};
const std::map<std::string, Ease> kEases{
    {"smooth", Ease::smooth}, {"linear", Ease::linear}, {"in", Ease::in}, {"out", Ease::out}, {"step", Ease::step}};

/// From the SVG's pixels and clockwise degrees to the engine's units.
Vec2 valueOf(Property property, const Json& key) {
  // Only y changes sign in a move, as the SVG's y points down. A clockwise turn of 90 becomes -90
  // below, and channels with a single number leave y at 0.
  if (property == Property::move) return Vec2{key.at(1).get<float>(), -key.at(2).get<float>()} / kPixelsPerUnit;
  if (property == Property::scale) return {key.at(1).get<float>(), key.at(2).get<float>()};
  return {property == Property::rotate ? -key.at(1).get<float>() : key.at(1).get<float>(), 0};
}

// Keeps references to the sources and names, which must outlive it. One baker serves many
// animations, since bake() clears the channels first.
class AnimationBaker {
 public:
  AnimationBaker(const Json& sources, const RigNames& names, bool shared)
      : sources_(sources), names_(names), shared_(shared) {}

  Json bake(const std::string& name) {
    channels_.clear();
    addLayer(name, 0);
    Json channels = Json::array();
    // The map is sorted by part index and then property, so the order in the source does not
    // affect the output.
    for (const auto& [target, channel] : channels_) channels.push_back(channel);
    return {{"name", name}, {"duration", sources_.at(name).at("duration")}, {"channels", channels}};
  }

 private:
  void addLayer(const std::string& name, int depth) {
    if (!sources_.contains(name)) throw std::runtime_error("unknown layer " + name);
    // Ends the recursion when layers form a loop: a layer that lists itself fails at depth 9,
    // while a chain down to depth 8 is accepted.
    if (depth > kDeepestLayer) throw std::runtime_error("layer " + name + " contains itself");
    const Json& source = sources_.at(name);
    const float duration = source.at("duration");
    if (duration <= 0) throw std::runtime_error(name + " takes no time");

    // Layers go first so that the animation's own channels, assigned below, win over theirs. Among
    // layers, a later one in the list wins over an earlier one for the same part and property.
    for (const Json& layer : source.value("with", Json::array())) addLayer(layer, depth + 1);
    const Json parts = source.value("parts", Json::object());
    for (const auto& [part, channels] : parts.items()) {
      // Only shared files get this leniency; in a rig's own file, an unknown part is an error in
      // the next line.
      if (shared_ && !names_.parts.contains(part)) continue;
      const size_t index = named(names_.parts, part, "part");
      for (const auto& [propertyName, keys] : channels.items()) {
        const Property property = named(kProperties, propertyName, "channel");
        // A layer's channel carries the layer's own duration, which may differ from the
        // animation's; 0 marks a channel of the animation itself. Assignment replaces the whole
        // channel, so keys of two layers are not mixed.
        channels_[{index, property}] = {index, property, depth > 0 ? rounded(duration) : 0,
                                        bakeKeys(part, property, keys)};
      }
    }
  }

  Json bakeKeys(const std::string& part, Property property, const Json& keys) const {
    if (keys.empty()) throw std::runtime_error("a channel of " + part + " has no keys");
    Json baked = Json::array();
    for (const Json& key : keys) {
      const double time = key.at(0);
      // Equal times pass, which lets a value have two keys at one moment.
      if (!baked.empty() && time < baked.back().at(0))
        throw std::runtime_error("keys of " + part + " are out of order");
      if (property == Property::swap) {
        baked.push_back({time, swapPicture(part, key.at(1))});
        continue;
      }
      const Vec2 value = valueOf(property, key);
      // The ease is optional and comes last: [0.5, 90, "linear"] names one, [0.5, 90] is smooth.
      const Ease ease = key.back().is_string() ? named(kEases, key.back(), "ease") : Ease::smooth;
      baked.push_back({time, rounded(value.x), rounded(value.y), ease});
    }
    return baked;
  }

  // The order of the checks matters. A known picture wins; a part without one yields null; a
  // shared file's unknown swap falls back to the part's own picture. That recursion goes one level
  // deep, since the id then equals the part.
  Json swapPicture(const std::string& part, const std::string& id) const {
    if (names_.pictures.contains(id)) return names_.pictures.at(id);
    if (id == part) return nullptr;  // a part that is empty as drawn
    if (shared_) return swapPicture(part, part);
    throw std::runtime_error("unknown swap " + id);
  }

  const Json& sources_;
  const RigNames& names_;
  bool shared_;
  std::map<std::pair<size_t, Property>, Json> channels_;
};

}  // namespace

double rounded(float value) {
  constexpr double kSteps = 100000;
  // Five decimals remain: 0.123456 becomes 12345.6, then 12346, then 0.12346.
  return std::round(value * kSteps) / kSteps;
}

Json bakeAnimations(const std::vector<std::filesystem::path>& files, const RigNames& names, bool shared) {
  Json sources = Json::object();
  std::string where;
  try {
    std::map<std::string, std::string> fileOf;
    for (const auto& file : files) {
      where = file.string();
      std::ifstream stream(file);
      if (!stream) throw std::runtime_error("it cannot be opened");
      const Json animations = Json::parse(stream);
      // If two files define the same name, the later definition replaces the earlier one, and
      // fileOf follows it so that errors point at the right file.
      sources.update(animations);
      for (const auto& animation : animations.items()) fileOf[animation.key()] = where;
    }
    AnimationBaker baker(sources, names, shared);
    Json baked = Json::array();
    for (const auto& source : sources.items()) {
      where = fileOf[source.key()] + ", " + source.key();
      // Names with a leading underscore are not baked by themselves but can still serve as layers.
      // Their mistakes come to light only through an animation that uses them.
      if (!source.key().starts_with('_')) baked.push_back(baker.bake(source.key()));
    }
    if (baked.empty()) throw std::runtime_error("there is no animation");
    return baked;
  } catch (const std::exception& error) {
    throw std::runtime_error(where + ": " + error.what());
  }
}

}  // namespace bake
