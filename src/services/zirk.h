#pragma once

// What every file of the ads and extras libraries starts from.

#include "engine/engine.h"

namespace Zirk {

using namespace engine;

/// Runs a pending callback, if there is one. It is cleared first, so that it may make the next request itself.
template <class Callback, class... Arguments>
void runOnce(Callback& pending, const Arguments&... arguments) {
  if (const Callback callback = std::exchange(pending, nullptr)) callback(arguments...);
}

/// Makes the launch's one object from the template of that name, and keeps it across scenes.
template <class T>
T& createLasting(const std::string& templateName) {
  World& world = World::current();
  Object& object = world.instantiateResource(templateName);
  world.keepAcrossScenes(object);
  T* component = object.find<T>();
  if (!component) throw std::logic_error("the template " + templateName + " lacks its component");
  return *component;
}

/// Says that a lasting object is made and ready, once its own set-up has run.
inline void logCreated(const Component& component) {
  World::current().application().log().warning("Create " + component.object().name + " ...");
}

}  // namespace Zirk
