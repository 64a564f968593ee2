#pragma once

#include "services/ads/ads.h"

/// The way in to the ads library: it makes the launch's one ads manager and hands it out.
class ZirkAds : public Zirk::Ads::Ads {
 public:
  static constexpr const char* kTemplate = "_ZirkAds";

  using Ads::Ads;

  /// False if the manager exists already.
  static bool Init(Zirk::Ads::dg_OnBannerHeight _callback = {});
  /// Null before `Init`.
  static IZirkAds* getInstance() { return mi_zirkAds(); }

 private:
  static ZirkAds*& mi_zirkAds() { return engine::World::current().shared<ZirkAds*>(); }
};
