/*
 * Carries ads requests to a plugin object through the bridge and brings that object's events back.
 * The constructor first builds a callback proxy, then the plugin object that receives it. The
 * other methods call that object by name, except GetAdUnitsData, which looks for a component on a
 * game object. Names are plain strings and arguments go by position, so both have to agree with
 * the plugin's side; the C++ compiler cannot check them.
 */
#include "services/ads/client_android.h"

#include "services/main_thread_proxy.h"

namespace Zirk::Ads::Platforms::Android {

ClientAndroid::ClientAndroid(IOnPlatform& platform, const PluginSetup& setup, Language language) : IOnClient(platform) {
  // Each string is the name the plugin calls, paired with its handler here. The proxy is built
  // first because the plugin's constructor takes it.
  const BridgeRef proxy = MainThreadProxy<IOnClient>("com.zirkads.zirkplugin.core.IOnClient", *this)
                              .with("OnStarting", &IOnClient::OnStarting)
                              .with("OnBannerHeight", &IOnClient::OnBannerHeight)
                              .with("OnInterstitialClosed", &IOnClient::OnInterstitialClosed)
                              .ref();
  const Bridge& bridge = World::current().shared<Bridge>();
  // Arguments follow PluginSetup's fields, but the language is placed between the policy link and
  // the account id.
  mc_zirkSdk = bridge.construct("com.zirkads.zirkplugin.ZirkAds", bridge.currentActivity(), proxy,
                                setup._isClienIDUsing, setup._isShowRequestPermissionPolicy, setup._yourPolicyLink,
                                static_cast<int>(language), setup._zirkAdsAccountId, setup._zirkAdsToken,
                                setup._packageName, setup._contentRating, setup._isTesting, setup._eStoreType);
}

void ClientAndroid::ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) {
  mc_zirkSdk->call("ScenarioInit", _bannerIsUse, _interstitialIsUse, _rewardIsUse);
}

void ClientAndroid::SetNetworksParams(const Networks& _networks) {
  // Eight bools in a row, in the order of the fields of Networks: a swapped pair would still
  // compile and switch the wrong networks.
  mc_zirkSdk->call("SetNetworksParams", _networks.admob, _networks.facebook, _networks.unityAds,
                   _networks.crossPromotion, _networks.exchange, _networks.zirkAdvertising, _networks.huAds,
                   _networks.appLovin);
}

const AdUnitsData* ClientAndroid::GetAdUnitsData(const Object& _objZirkAdsManager) {
  // Platform::SetAdUnitData turns a null result into an exception.
  return _objZirkAdsManager.find<AdUnitsAndroid>();
}

void ClientAndroid::addNetwork(const std::string& method, const IAdUnitsData& units) {
  // Ten arguments by position: the app id, then low, medium and high for banner, interstitial and
  // reward in turn.
  mc_zirkSdk->call(method, units.GetAppId(), units.GetBannerLow(), units.GetBannerMedium(), units.GetBannerHigh(),
                   units.GetInterstitialLow(), units.GetInterstitialMedium(), units.GetInterstitialHigh(),
                   units.GetRewardLow(), units.GetRewardMedium(), units.GetRewardHigh());
}

void ClientAndroid::CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, const std::string& _color) {
  // The colour is already text here: Platform makes it with GetColorConversion.
  mc_zirkSdk->call("CreateBannerXml", _startAwake, _gravity, _isBackground, _color);
}

void ClientAndroid::BannerSetGravity(BannerGravity _gravity) {
  // The enum's number is what crosses, so Bottom goes as 1 and TopLeft as 2; reordering
  // BannerGravity would change what the plugin receives.
  mc_zirkSdk->call("BannerSetGravity", static_cast<int>(_gravity));
}

void ClientAndroid::BannerSetBackgroundColor(const std::string& _color) {
  mc_zirkSdk->call("BannerSetBackgroundColor", _color);
}

void ClientAndroid::InterstitialSetPeriodShow(int _periodShow) {
  mc_zirkSdk->call("InterstitialSetPeriodShow", _periodShow);
}

void ClientAndroid::RewardShow(bool _isShowIgnore, const std::string& _key, const std::string& _value) {
  mc_zirkSdk->call("RewardShow", _isShowIgnore, _key, _value);
}

}  // namespace Zirk::Ads::Platforms::Android
