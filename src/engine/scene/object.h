#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Object;

/// A recipe: it furnishes a new, empty object and returns the component by which its maker knows it.
template <class T>
using Template = std::function<T&(Object&)>;

/// A thing in the world: a place, components, and children, which it owns.
class Object : public Transform {
 public:
  Object(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;

  World& world() const { return world_; }
  Object* parent() const { return parent_; }
  const std::pmr::vector<std::unique_ptr<Object>>& children() const { return children_; }

  /// A new child, switched on.
  Object& addChild(std::string childName, Vec2 localPosition = {});
  /// A new child at this object's place. It is furnished while off, so nothing in it wakes half-built, and is then
  /// switched on unless `active` is false.
  template <class T>
  T& instantiate(const Template<T>& recipe, std::string childName, bool active = true) {
    Object& child = addChild(std::move(childName));
    child.setActive(false);
    T& made = recipe(child);
    child.setActive(active);
    return made;
  }

  /// Keeps the world placement.
  void setParent(Object& newParent);
  /// Makes it a child of `spot` that stands exactly on it: no offset, no turn, scale 1.
  void standOn(Object& spot);

  /// Its own switch.
  bool isSwitchedOn() const { return switchedOn_; }
  /// Switched on, as are all its ancestors.
  bool isActive() const { return active_; }
  void setActive(bool switchedOn);
  /// Off at once, and freed with its children at the end of the frame.
  void destroy();

  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  /// Lets scene data be written in braces: `add<C_Sun>({.field = value})`.
  template <class T, class... Arguments>
  T& add(typename T::Data&& data, Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::move(data), std::forward<Arguments>(arguments)...)));
  }

  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* findAbove() const {
    T* found = find<T>();
    return found || !parent_ ? found : parent_->findAbove<T>();
  }
  /// Every one on this object and below it, on or off, depth first.
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> all;
    forEachBelow([&all](const Object& object) {
      for (const auto& component : object.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  /// This object and every one below it, on or off, depth first.
  template <class Visit>
  void forEachBelow(const Visit& visit) const {
    visit(*this);
    for (const auto& child : children_) child->forEachBelow(visit);
  }

 private:
  friend class World;

  Component& adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Object> leaveParent();
  void refreshActive();
  void markActive(bool active);
  void tellComponents();

  World& world_;
  Object* parent_ = nullptr;
  std::pmr::vector<std::unique_ptr<Object>> children_{pooledMemory()};  // so that re-parenting leaves the heap alone
  std::vector<std::unique_ptr<Component>> components_;
  bool switchedOn_ = true;
  bool active_ = true;
  bool destroyed_ = false;
};

}  // namespace engine
