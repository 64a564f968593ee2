/*
 * Keeps the tree of objects and tells components when they come on or go off. Switching and
 * re-parenting both end in refreshActive, which compares the new state with the old. Destroying
 * only switches an object off and queues it with the world, which later takes it out of the tree
 * through leaveParent.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

Object& Object::addChild(std::string childName, Vec2 localPosition) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(world_, std::move(childName)));
  child.parent_ = this;
  child.parentTransform_ = this;
  // Set without telling anyone, as the new child has no components yet.
  child.active_ = active_;
  child.setLocalPosition({localPosition, 0});
  return child;
}

void Object::setParent(Object& newParent) {
  if (&newParent == parent_) return;
  for (const Object* above = &newParent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be put below itself");
  }
  // leaveParent looks in the old parent's list, so parent_ may change only after it.
  newParent.children_.push_back(leaveParent());
  parent_ = &newParent;
  setParentTransform(parent_);
  refreshActive();
}

void Object::standOn(Object& spot) {
  setParent(spot);
  setLocalPosition(Vec3{0});
  setLocalRotation(kNoRotation);
  setLocalScale(Vec3{1});
}

void Object::setActive(bool switchedOn) {
  switchedOn_ = switchedOn && !destroyed_;
  refreshActive();
}

void Object::destroy() {
  // A second call must not queue the object again, or it would be taken from its parent twice.
  if (std::exchange(destroyed_, true)) return;
  world_.destroyed_.push_back(this);
  setActive(false);
}

Component& Object::adopt(std::unique_ptr<Component> component) {
  Component& adopted = *components_.emplace_back(std::move(component));
  adopted.object_ = this;
  // Needs object_ to be set. On an active object the component wakes here, before add returns.
  adopted.catchUp();
  return adopted;
}

std::unique_ptr<Object> Object::leaveParent() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Two passes, so that a component that is told already sees the whole branch in its new state.
void Object::refreshActive() {
  const bool active = switchedOn_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  markActive(active);
  tellComponents();
}

void Object::markActive(bool active) {
  active_ = active;
  for (const auto& child : children_) {
    // A child whose own switch is off is inactive already, with all below it.
    if (child->switchedOn_) child->markActive(active);
  }
}

// By index, because those who are told may add components and add or move children.
void Object::tellComponents() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->catchUp();
  for (size_t i = 0; i < children_.size();) {
    Object* child = children_[i].get();
    child->tellComponents();
    // If the child has moved away, the next one has slid into its slot, so the index stays.
    if (i < children_.size() && children_[i].get() == child) ++i;
  }
}

}  // namespace engine
