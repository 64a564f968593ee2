/*
 * Passes the ads manager's configured values to the platform layer, then forwards the game's
 * requests to it. `InitLocal` must run first, because it sets the platform pointer that the other
 * forwarding calls use unchecked. `Starting` then hands over the networks, units and banner
 * settings, once.
 */
#include "services/ads/ads.h"

namespace Zirk::Ads {

void Ads::InitLocal(dg_OnBannerHeight _callback) {
  // The enums cross as plain integers, so renumbering them would change what the platform
  // receives.
  const Platforms::PluginSetup setup{._isClienIDUsing = m_isClienIDUsing,
                                     ._isShowRequestPermissionPolicy = m_isShowRequestPermissionPolicy,
                                     ._yourPolicyLink = m_yourPolicyLink,
                                     ._zirkAdsAccountId = m_zirkAdsAccountId,
                                     ._zirkAdsToken = m_zirkAdsToken,
                                     ._packageName = packageIdentifier(),
                                     ._contentRating = static_cast<int>(m_contentRating),
                                     ._isTesting = m_isTesting,
                                     ._eStoreType = static_cast<int>(m_storeType)};
  // The pointer is set before the platform is initialised, and a failure is only logged, so later
  // calls still reach the platform.
  mi_platform = &Platforms::Platform::getInstance();
  if (!mi_platform->InitPlatform(std::move(_callback), setup))
    world().application().log().error("InitPlatform = ERROR");
}

// The store decides which identifier the plugin gets. Those for Huawei and Apple are returned as
// they are, even if empty; any other store uses the package name.
std::string Ads::packageIdentifier() const {
  constexpr size_t kShortestPackageName = 6;
  if (m_storeType == StoreType::Huawei) return m_Huawei_AppID;
  if (m_storeType == StoreType::Apple) return m_Apple_AppID;
  // A name under six characters counts as unset: "a.bcd" gives way to the application's
  // identifier, "a.bcde" is kept.
  return m_GooglePlay_PackageName.size() >= kShortestPackageName ? m_GooglePlay_PackageName
                                                                 : world().application().identifier();
}

// Unlike `packageIdentifier`, this accepts a name of any length but zero, and ignores the store.
std::string Ads::GetGoogleAppID() const {
  return m_GooglePlay_PackageName.empty() ? world().application().identifier() : m_GooglePlay_PackageName;
}

void Ads::Starting(dg_OnStarting _callback) {
  // The flag is set before any work is done, so a call made from within this one returns here too.
  if (std::exchange(m_isStart, true)) return;
  mi_platform->SetNotifier(object());
  mi_platform->ScenarioInit(m_bannerIsUse, m_interstitialIsUse, m_rewardIsUse);
  mi_platform->SetNetworksParams({.admob = m_isAdmob,
                                  .facebook = m_isFacebook,
                                  .unityAds = m_isUnityAds,
                                  .crossPromotion = m_isCrossPromotion,
                                  .exchange = m_isExchange,
                                  .zirkAdvertising = m_isZirkAdvertising,
                                  .huAds = m_isHuAds,
                                  .appLovin = m_isAppLovin});
  mi_platform->SetAdUnitData(m_isTesting, object());
  mi_platform->CreateBannerXml(m_bannerStartAwake, static_cast<int>(m_bannerGravity), m_bannerIsBackgraund,
                               m_bannerBackgraungColor);
  mi_platform->InterstitialSetPeriodShow(m_interstitialPeriodShow);
  // Last, so that the platform holds every setting above by the time it starts.
  mi_platform->Starting(std::move(_callback));
}

bool Ads::InterstitialShow(dg_OnInterstitialClosed _callback) {
  return mi_platform->InterstitialShow(std::move(_callback));
}

void Ads::RewardShow(dg_OnRewardedNotifier _callback, const std::string& _key, const std::string& _value) {
  // False keeps the waiting time between rewards; `RewardShowIgnore` passes true to skip it.
  mi_platform->RewardShow(false, std::move(_callback), _key, _value);
}

void Ads::RewardShowIgnore(dg_OnRewardedNotifier _callback, const std::string& _key, const std::string& _value) {
  mi_platform->RewardShow(true, std::move(_callback), _key, _value);
}

}  // namespace Zirk::Ads
