/*
 * Holds a place relative to a parent and works out the world placement on demand. Local setters
 * only raise a flag, and world setters convert into the parent's space and then use the local
 * ones. A reader compares the parent's revision with the one it last used, so a parent need not
 * know its children.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// An axis that is squashed flat cannot be undone, and takes the fallback.
Vec3 divided(Vec3 value, Vec3 scale, Vec3 fallback) {
  constexpr float kFlat = 1e-12f;
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = std::abs(scale[axis]) < kFlat ? fallback[axis] : value[axis] / scale[axis];
  }
  return value;
}

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
  position_ = position;
  changed_ = true;
}

void Transform::setLocalRotation(Quat rotation) {
  rotation_ = glm::normalize(rotation);
  changed_ = true;
}

void Transform::setLocalScale(Vec3 scale) {
  scale_ = scale;
  changed_ = true;
}

void Transform::setPosition(Vec3 position) {
  setLocalPosition(parentTransform_ ? parentTransform_->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
  setLocalRotation(parentTransform_ ? glm::conjugate(parentTransform_->rotation()) * rotation : rotation);
}

void Transform::translate(Vec3 offset) { setPosition(position() + rotation() * offset); }

Affine Transform::toScreenPlane() const {
  const Placement& world = placement();
  return {world.axes[0], world.axes[1], world.position};
}

void Transform::setParentTransform(const Transform* parent) {
  // Must be read while the old parent is still linked.
  const Placement kept = placement();
  parentTransform_ = parent;
  setPosition(kept.position);
  setRotation(kept.rotation);
  // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
  setLocalScale(parent ? divided(kept.scale, parent->scale(), scale_) : kept.scale);
}

Vec3 Transform::toLocal(Vec3 point) const {
  if (parentTransform_) point = parentTransform_->toLocal(point);
  // Undoes offset, turn and scale, the reverse of the order in which placement applies them. With
  // offset 1 and scale 2, 5 becomes 2.
  return divided(glm::conjugate(rotation_) * (point - position_), scale_, Vec3{0});
}

const Transform::Placement& Transform::placement() const {
  static const Placement kOrigin;
  const Placement& parent = parentTransform_ ? parentTransform_->placement() : kOrigin;
  // Read after the parent's placement() above, which raises the revision if anything further up
  // has changed.
  const std::uint64_t parentRevision = parentTransform_ ? parentTransform_->revision_ : 0;
  if (!changed_ && parentRevision == parentRevision_) return placement_;

  glm::mat3 axes = glm::mat3_cast(rotation_);
  // Scales the columns, so that the scale acts along the object's own axes, before the turn.
  for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale_[axis];
  placement_ = {parent.axes * axes, parent.position + parent.axes * position_, parent.rotation * rotation_,
                parent.scale * scale_};
  changed_ = false;
  parentRevision_ = parentRevision;
  ++revision_;
  return placement_;
}

}  // namespace engine
