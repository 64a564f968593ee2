#pragma once

#include "services/plugins/view.h"

namespace plugins {

/// The ads plugin's banner. It remembers how it is wanted, also while there is no advert to show.
class TestBanner {
 public:
  TestBanner(AdsLook look, std::function<void()> onClick) : look_(std::move(look)), onClick_(std::move(onClick)) {}

  bool isLoaded = false;
  bool isWanted = false;
  int gravity = 0;
  bool hasBackground = false;
  std::string color;  // "#RRGGBB"

  /// Brings the screen into line with the fields above.
  void refresh();
  bool isShowing() const { return view_ != nullptr; }
  /// In pixels; 0 if there is no advert.
  float height() const;

 private:
  Vec2 centre() const;

  AdsLook look_;
  std::function<void()> onClick_;
  View* view_ = nullptr;
};

}  // namespace plugins
