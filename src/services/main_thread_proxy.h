#pragma once

#include "engine/platform/bridge.h"
#include "services/zirk.h"

namespace Zirk {

/// Lets `Target` implement a plugin's callback interface. The plugin may call from any thread: each call is only
/// queued there, and reaches the target on the main thread at the start of a frame. The target must last as long as
/// frames are run.
template <class Target>
class MainThreadProxy {
 public:
  MainThreadProxy(const std::string& interfaceName, Target& target)
      : proxy_(Bridge::makeProxy(interfaceName)), target_(target) {}

  template <class... Parameters>
  MainThreadProxy& with(const std::string& name, void (Target::*method)(Parameters...)) {
    Application* application = &World::current().application();
    proxy_->define(name, [application, target = &target_, method](Parameters... arguments) {
      application->post([=] { (target->*method)(arguments...); });
    });
    return *this;
  }

  BridgeRef ref() const { return proxy_; }

 private:
  BridgeRef proxy_;
  Target& target_;
};

}  // namespace Zirk
