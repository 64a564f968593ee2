/*
 * Integrates falling and spin for bodies that are listed with the physics world while enabled.
 */
#include "engine/physics/body.h"

#include "engine/scene/world.h"

namespace engine {

void Body::setDynamic(bool dynamic) {
  dynamic_ = dynamic;
  // Also discards torque that was added while the body was kinematic.
  fallSpeed_ = spin_ = torque_ = 0;
}

void Body::step(float seconds) {
  constexpr float kGravity = 9.81f;  // units a second squared
  if (!dynamic_) return;
  fallSpeed_ += kGravity * data_.gravityScale * seconds;
  // Taking the torque out here makes it act for one step; `inertia` must not be 0.
  spin_ += std::exchange(torque_, 0) / data_.inertia * seconds;
  object().setPosition(object().position() - Vec3{0, fallSpeed_ * seconds, 0});
  object().rotateZ(spin_ * seconds * kDegreesPerRadian);
}

void Body::onEnable() { world().physics().bodies().add(*this); }
void Body::onDisable() { world().physics().bodies().remove(*this); }

}  // namespace engine
