#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/math/affine.h"

namespace engine {

/// One part of a rig at one moment, relative to how it was drawn.
struct PartPose {
  Vec2 move{};         // world units
  float rotation = 0;  // degrees, anticlockwise
  Vec2 scale{1, 1};
  float alpha = 1;
  const Picture* picture = nullptr;
};

/// The keys of one property of one part.
struct Channel {
  enum class Property { move, rotate, scale, alpha, swap };
  enum class Ease { smooth, linear, in, out, step };

  struct Key {
    float time = 0;
    Vec2 value{};
    const Picture* picture = nullptr;
    Ease ease = Ease::smooth;  // of the way to the next key
  };

  size_t part = 0;
  Property property = Property::move;
  float period = 0;  // seconds after which the keys repeat; 0 if they do not
  std::vector<Key> keys;

  void apply(float time, PartPose& pose) const;
};

struct Animation {
  std::string name;
  float duration = 0;  // seconds
  std::vector<Channel> channels;

  void apply(float time, std::span<PartPose> pose) const;
};

/// A cut-out character and its animations. It lives as long as its `Art`.
struct Rig {
  struct Part {
    std::string name;
    size_t parent = 0;
    Vec2 offset{};  // of its pivot from its parent's, in world units
    PartPose setup;
  };

  std::string name;
  std::string index;        // the file that it was read from, which its errors name; none for one made in code
  std::vector<Part> parts;  // in drawing order; the first is the unseen root
  std::vector<size_t> parentsFirst;
  std::vector<Animation> animations;
  Rect bounds;  // as drawn

  const Animation* findAnimation(std::string_view animationName) const;
  /// These two throw an error that names the rig, its index and what it lacks.
  const Animation& animation(std::string_view animationName) const;
  size_t partIndex(std::string_view partName) const;

  void setupPose(std::span<PartPose> pose) const;
  /// Works out where each part of `pose` lies in the rig's own space.
  void place(std::span<const PartPose> pose, std::span<Affine> places) const;

 private:
  std::out_of_range lacks(std::string_view what, std::string_view thing) const;
};

}  // namespace engine
