/*
 * Finds what to call by name at run time: the class, then its method, then the first overload that
 * fits the arguments, with a BridgeError at each miss.
 */
#include "engine/platform/bridge.h"

#include <algorithm>

namespace engine {

BridgeValue BridgeObject::invoke(const std::string& method, const BridgeArguments& arguments) const {
  const auto overloads = methods_.find(method);
  if (overloads == methods_.end()) throw BridgeError(typeName_ + " has no method " + method);
  for (const Overload& overload : overloads->second) {
    // Types are compared as variant indices, in number and order: an overload for (int, float),
    // indices 2 and 3, refuses two ints, 2 and 2.
    if (!std::ranges::equal(overload.parameterTypes, arguments, {}, {}, &BridgeValue::index)) continue;
    if (onCall) onCall(method, arguments);
    BridgeValue result = overload.body(arguments);
    // The listener replaces any that the returned object had; a null reference is passed over.
    if (const auto* object = std::get_if<BridgeRef>(&result); onCall && object && *object) (*object)->onCall = onCall;
    return result;
  }
  throw BridgeError(typeName_ + "." + method + " does not take these arguments");
}

BridgeRef ofType(BridgeRef object, const std::string& typeName) {
  if (!object || object->typeName() != typeName) throw BridgeError("an argument is not a " + typeName);
  return object;
}

void Bridge::listen(const BridgeListener& listener) {
  for (auto& [name, type] : classes_) type.onCall = listener;
}

BridgeObject& Bridge::defineClass(const std::string& className) {
  // Defining a name again replaces the whole class, its methods and listener included. The
  // reference outlasts later definitions of other classes, since map entries do not move.
  return classes_.insert_or_assign(className, BridgeObject(className)).first->second;
}

const BridgeObject& Bridge::classNamed(const std::string& className) const {
  const auto found = classes_.find(className);
  if (found == classes_.end()) throw BridgeError("there is no class " + className);
  return found->second;
}

}  // namespace engine
