#pragma once

#include <functional>

/// The game's way to the adverts. There are none yet.
struct ZirkSupport {
  static bool InterstitialShow(const std::function<void()>& /*onClosed*/) { return false; }
};
