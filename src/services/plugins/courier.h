#pragma once

#include <functional>

namespace plugins {

/// A call from a plugin to one of the game's proxies.
using Answer = std::function<void()>;
/// Makes a plugin's answers, in order. Each plugin has one of its own, which goes with it.
using Courier = std::function<void(Answer)>;

/// Answers on the spot. The game then hears in its next frame, so runs repeat.
Courier directCourier();
/// Answers from a thread of its own, as a device's plugin does. The thread is joined when the courier goes.
Courier threadCourier();

}  // namespace plugins
