#pragma once

#include <optional>
#include <span>

#include "engine/engine.h"

namespace plugins {

using namespace engine;

/// What a plugin needs to know of a view that has been built for it.
struct ViewParts {
  std::vector<Object*> buttons{};  // each has a collider; where they overlap, the earlier one is tapped
  Object* card = nullptr;          // grows into sight
};

/// Furnishes the empty object `root` as one of the plugins' views.
template <class... Details>
using ViewBuilder = std::function<ViewParts(Object& root, Details...)>;

enum class Permission { camera, microphone };

/// The pictures and layout of the extras plugin.
struct ExtrasLook {
  /// Its buttons: later, then one star to five.
  ViewBuilder<> rate;
  /// Its buttons: yes, no.
  ViewBuilder<> quit;
  /// Its buttons: yes, no.
  ViewBuilder<Permission> permission;
  /// From a title, a message and the captions of its buttons: yes, no and later, or the first one or two.
  ViewBuilder<const std::string&, const std::string&, std::span<const std::string>> popup;
  ViewBuilder<const std::string&> toast;
};

/// The pictures and layout of the ads plugin's test adverts.
struct AdsLook {
  Vec2 bannerSize;  // units
  /// From its middle, and the colour of the bar behind it if there is one. Its button: the advert itself.
  ViewBuilder<Vec2, std::optional<Color>> banner;
  /// From a line that says which kind it is. Its buttons: close, then the advert itself.
  ViewBuilder<const std::string&> fullScreen;
};

}  // namespace plugins
