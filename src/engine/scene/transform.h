#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>

#include "engine/math/affine.h"
#include "engine/math/rotation.h"

namespace engine {

/// A place in three dimensions, relative to a parent. Without "local" in its name, a value is in the world.
class Transform {
 public:
  Vec3 localPosition() const { return position_; }
  Quat localRotation() const { return rotation_; }
  Vec3 localScale() const { return scale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);

  Vec3 position() const { return placement().position; }
  Quat rotation() const { return placement().rotation; }
  /// The product of the scales down the chain, which is exact unless a turned child is stretched.
  Vec3 scale() const { return placement().scale; }
  void setPosition(Vec3 position);
  /// Keeps z.
  void setPosition2D(Vec2 position) { setPosition({position, this->position().z}); }
  void setRotation(Quat rotation);

  /// Along its own axes, whatever its scale.
  void translate(Vec3 offset);
  /// About its own z axis.
  void rotateZ(float degrees) { setLocalRotation(rotation_ * turnZ(degrees)); }

  /// How its own x and y lie on the screen.
  Affine toScreenPlane() const;

 protected:
  /// Keeps the world placement, as far as the new parent's scale allows.
  void setParentTransform(const Transform* parent);

  const Transform* parentTransform_ = nullptr;

 private:
  struct Placement {
    glm::mat3 axes{1};
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  const Placement& placement() const;
  Vec3 toLocal(Vec3 point) const;

  Vec3 position_{};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};

  // The placement is worked out when asked for, and holds until this or an ancestor changes.
  mutable Placement placement_;
  mutable bool changed_ = true;
  mutable std::uint64_t revision_ = 0;
  mutable std::uint64_t parentRevision_ = 0;
};

}  // namespace engine
