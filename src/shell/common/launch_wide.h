#pragma once

#include <stdexcept>

#include "shell/common/game.h"

namespace game {

/// The one `Service` of the current launch, through which its class-wide operations work. It goes with the world.
template <class Service>
class LaunchWide {
 public:
  static void set(Service& service) { World::current().shared<LaunchWide>().mc_this = &service; }

  static Service& get() {
    Service* service = World::current().shared<LaunchWide>().mc_this;
    if (!service) throw std::logic_error(std::string("used before its f_Init: ") + typeid(Service).name());
    return *service;
  }

 private:
  Service* mc_this = nullptr;
};

}  // namespace game
