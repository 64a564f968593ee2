/*
 * Passes the game's calls straight to the ads manager, which ZirkAds::Init must have made first,
 * since getInstance is null until then.
 */
#include "services/ads/zirk_support.h"

#include "services/ads/zirk_ads.h"

using namespace Zirk::Ads;

bool ZirkSupport::BannerShow() {
  ZirkAds::getInstance()->BannerShow();
  // A constant, so it does not tell whether a banner is visible.
  return true;
}

bool ZirkSupport::InterstitialShow(dg_OnInterstitialClosed _callback) {
  // Unlike BannerShow, this gives the manager's own answer.
  return ZirkAds::getInstance()->InterstitialShow(std::move(_callback));
}

void ZirkSupport::RewardShow(dg_OnRewardedNotifier _callback, const std::string& _key, const std::string& _value) {
  ZirkAds::getInstance()->RewardShow(std::move(_callback), _key, _value);
}

void ZirkSupport::RewardShowIgnore(dg_OnRewardedNotifier _callback, const std::string& _key,
                                   const std::string& _value) {
  ZirkAds::getInstance()->RewardShowIgnore(std::move(_callback), _key, _value);
}
