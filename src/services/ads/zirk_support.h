#pragma once

#include "services/ads/types.h"

/// The game's short way to the ads manager, once `ZirkAds::Init` has made it.
struct ZirkSupport {
  /// Always true.
  static bool BannerShow();
  static bool InterstitialShow(Zirk::Ads::dg_OnInterstitialClosed _callback);
  static void RewardShow(Zirk::Ads::dg_OnRewardedNotifier _callback, const std::string& _key,
                         const std::string& _value);
  static void RewardShowIgnore(Zirk::Ads::dg_OnRewardedNotifier _callback, const std::string& _key,
                               const std::string& _value);
};
