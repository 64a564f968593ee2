#include "engine/platform/bridge.h"

#include <algorithm>

namespace engine {

BridgeValue BridgeObject::invoke(const std::string& method, const BridgeArguments& arguments) const {
  const auto overloads = methods_.find(method);
  if (overloads == methods_.end()) throw BridgeError(typeName_ + " has no method " + method);
  for (const Overload& overload : overloads->second) {
    if (!std::ranges::equal(overload.parameterTypes, arguments, {}, {}, &BridgeValue::index)) continue;
    if (onCall) onCall(method, arguments);
    return overload.body(arguments);
  }
  throw BridgeError(typeName_ + "." + method + " does not take these arguments");
}

BridgeObject& Bridge::defineClass(const std::string& className) {
  return classes_.insert_or_assign(className, BridgeObject(className)).first->second;
}

const BridgeObject& Bridge::classNamed(const std::string& className) const {
  const auto found = classes_.find(className);
  if (found == classes_.end()) throw BridgeError("there is no class " + className);
  return found->second;
}

}  // namespace engine
