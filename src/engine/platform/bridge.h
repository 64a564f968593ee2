#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class BridgeObject;
using BridgeRef = std::shared_ptr<BridgeObject>;

/// What can cross to a plugin and back. Nothing is converted: an int is not a float, nor an enum an int.
using BridgeValue = std::variant<std::monostate, bool, int, float, std::string, BridgeRef>;
using BridgeArguments = std::vector<BridgeValue>;

/// An unknown class or method, or arguments or a result of the wrong type.
struct BridgeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using BridgeListener = std::function<void(const std::string& method, const BridgeArguments&)>;

/// An object known only by the names and types of its methods: a plugin's object or class, or a proxy through which
/// the game implements a plugin's interface. Once its methods are defined, any thread may call it.
class BridgeObject {
 public:
  explicit BridgeObject(std::string typeName) : typeName_(std::move(typeName)) {}

  /// The name of its class, or for a proxy that of its interface.
  const std::string& typeName() const { return typeName_; }

  /// Adds a method, or an overload, with the parameter and result types of `body`.
  template <class Body>
  void define(const std::string& method, Body body) {
    defineTyped(method, std::function(std::move(body)));
  }

  template <class Result = void, class... Arguments>
  Result call(const std::string& method, Arguments... arguments) const {
    const BridgeValue result = invoke(method, {BridgeValue(std::move(arguments))...});
    if constexpr (!std::is_void_v<Result>) {
      if (!std::holds_alternative<Result>(result)) throw BridgeError(typeName_ + "." + method + " gives another type");
      return std::get<Result>(result);
    }
  }

  BridgeValue invoke(const std::string& method, const BridgeArguments& arguments) const;

  /// Hears of every call before it is made, and is passed on to any object that a call gives.
  BridgeListener onCall;

 private:
  struct Overload {
    std::vector<size_t> parameterTypes;  // as indices into `BridgeValue`
    std::function<BridgeValue(const BridgeArguments&)> body;
  };

  template <class Result, class... Parameters>
  void defineTyped(const std::string& method, std::function<Result(Parameters...)> body) {
    const auto unpack = [body]<size_t... I>(const BridgeArguments& arguments, std::index_sequence<I...>) {
      if constexpr (std::is_void_v<Result>) {
        body(std::get<std::decay_t<Parameters>>(arguments[I])...);
        return BridgeValue{};
      } else {
        return BridgeValue(body(std::get<std::decay_t<Parameters>>(arguments[I])...));
      }
    };
    methods_[method].push_back(
        {{BridgeValue(std::decay_t<Parameters>{}).index()...},
         [unpack](const BridgeArguments& all) { return unpack(all, std::index_sequence_for<Parameters...>{}); }});
  }

  std::string typeName_;
  std::map<std::string, std::vector<Overload>> methods_;
};

/// For a plugin's parameter: gives `object` back, and throws unless it is of that class or interface.
BridgeRef ofType(BridgeRef object, const std::string& typeName);

/// The way to the system's plugins, one a launch: `world.shared<Bridge>()`.
class Bridge {
 public:
  /// The static method that stands for a class's constructor.
  static constexpr const char* kConstructor = "<init>";
  static constexpr const char* kActivityClass = "android.app.Activity";

  enum class System { desktop, android, iOS };
  /// What lies on the far side.
  System system = System::desktop;

  /// `listener` hears of every call to a class defined so far, and to the objects that those hand out from now on.
  void listen(const BridgeListener& listener);

  /// For a plugin: the class, on which it defines its static methods and constructor.
  BridgeObject& defineClass(const std::string& className);

  template <class... Arguments>
  BridgeRef construct(const std::string& className, Arguments... arguments) const {
    return callStatic<BridgeRef>(className, kConstructor, std::move(arguments)...);
  }

  template <class Result = void, class... Arguments>
  Result callStatic(const std::string& className, const std::string& method, Arguments... arguments) const {
    return classNamed(className).call<Result>(method, std::move(arguments)...);
  }

  /// An empty implementation of a plugin's interface, on which the game defines the callbacks.
  static BridgeRef makeProxy(const std::string& interfaceName) { return std::make_shared<BridgeObject>(interfaceName); }

  const BridgeRef& currentActivity() const { return activity_; }

 private:
  const BridgeObject& classNamed(const std::string& className) const;

  std::map<std::string, BridgeObject> classes_;
  BridgeRef activity_ = std::make_shared<BridgeObject>(kActivityClass);
};

}  // namespace engine
