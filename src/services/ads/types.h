#pragma once

#include "services/zirk.h"

// The numbers of these enums cross to the plugin as they are.

namespace Zirk::Ads {

enum class StoreType { GooglePlay, Huawei, Apple };
/// Ends with its count, which is no gravity but the size of every table of them.
enum class BannerGravity { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Count };
enum class ContentRating { Children, Teen, Adult };

// Each runs at most once, on the main thread. A new request replaces the one that is pending.
using dg_OnStarting = std::function<void()>;
using dg_OnBannerHeight = std::function<void(float _bannerHeight)>;  // a share of the screen's height
using dg_OnInterstitialClosed = std::function<void()>;
using dg_OnRewardedNotifier = std::function<void(bool _isFinish, const std::string& _key, const std::string& _value)>;

namespace Common::Enums {

enum class EAdUnitType { _BANNER, _INTERSTITIAL, _REWARD, _ERROR = -99 };
enum class EAdNetworkType {
  _CROSS_PROMOTION,
  _EXCHANGE,
  _ZIRK_ADVERTISING,
  _ADMOB,
  _FACEBOOK,
  _UNITY_ADS,
  _ERROR = -99
};
enum class EAdUnitPrice { _LOW, _MEDIUM, _HIGH };

}  // namespace Common::Enums

/// How the ads are set up, as the template holds it.
struct AdsData {
  StoreType m_storeType = StoreType::GooglePlay;
  std::string m_GooglePlay_PackageName{};
  std::string m_Huawei_AppID{};
  std::string m_Apple_AppID{};
  std::string m_zirkAdsAccountId{};
  std::string m_zirkAdsToken{};  // a secret: it goes to the plugin and nowhere else
  bool m_isTesting = false;
  ContentRating m_contentRating = ContentRating::Children;

  bool m_isClienIDUsing = false;
  bool m_isShowRequestPermissionPolicy = false;
  std::string m_yourPolicyLink{};

  bool m_isAdmob = false;
  bool m_isFacebook = false;
  bool m_isUnityAds = false;
  bool m_isZirkAdvertising = false;
  bool m_isCrossPromotion = false;
  bool m_isExchange = false;
  bool m_isHuAds = false;
  bool m_isAppLovin = false;

  bool m_bannerIsUse = false;
  bool m_bannerStartAwake = false;
  bool m_bannerIsBackgraund = false;
  Color m_bannerBackgraungColor{};
  BannerGravity m_bannerGravity = BannerGravity::Bottom;
  bool m_interstitialIsUse = false;
  int m_interstitialPeriodShow = 0;  // seconds between two
  bool m_rewardIsUse = false;
};

namespace Platforms {

/// What the plugin is constructed with, in its order.
struct PluginSetup {
  bool _isClienIDUsing;
  bool _isShowRequestPermissionPolicy;
  std::string _yourPolicyLink;
  std::string _zirkAdsAccountId;
  std::string _zirkAdsToken;
  std::string _packageName;
  int _contentRating;
  bool _isTesting;
  int _eStoreType;
};

/// Which ad networks are on, in the plugin's order.
struct Networks {
  bool admob, facebook, unityAds, crossPromotion, exchange, zirkAdvertising, huAds, appLovin;
};

}  // namespace Platforms
}  // namespace Zirk::Ads
