#pragma once

#include "engine/platform/bridge.h"
#include "services/plugins/courier.h"
#include "services/plugins/look.h"

namespace plugins {

/// What the two desktop plugins share. Requests are served on the main thread, where their views live; only the
/// answers travel.
class Plugin {
 protected:
  Plugin(World& world, std::string name, Courier courier)
      : world_(world), name_(std::move(name)), courier_(std::move(courier)) {}

  /// Calls a method of one of the game's proxies, if it has given that one.
  template <class... Arguments>
  void answer(const BridgeRef& proxy, const char* method, Arguments... arguments) const {
    if (proxy) courier_([=] { proxy->call(method, arguments...); });
  }
  void note(const std::string& line) const { world_.application().log().info(name_ + ": " + line); }

  World& world_;

 private:
  std::string name_;
  Courier courier_;
};

}  // namespace plugins
