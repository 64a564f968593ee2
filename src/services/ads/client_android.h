/*
 * Declares the Android side of the ads client, which faces two ways. As an IClient it takes
 * requests from Platform and turns them into named calls on the plugin object; as an IOnClient it
 * is the target of the proxy through which the plugin reports back. Short forwards are written
 * inline here, and the rest are in the source file. Calls with a template argument bring a value
 * back at once, while events come later through the proxy.
 */
#pragma once

#include "engine/platform/bridge.h"
#include "services/ads/client.h"

namespace Zirk::Ads::Platforms::Android {

/// Speaks to the ads plugin over the bridge.
class ClientAndroid : public IClient, public IOnClient {
 public:
  // The platform goes to the IOnClient base, which receives the plugin's events. The plugin object
  // is constructed here too, so the forwards can be used as soon as this returns.
  ClientAndroid(IOnPlatform& platform, const PluginSetup& setup, Language language);

  void ApplicationPause(bool _isPause) override { mc_zirkSdk->call("ApplicationPause", _isPause); }
  void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) override;
  void SetNetworksParams(const Networks& _networks) override;
  const AdUnitsData* GetAdUnitsData(const Object& _objZirkAdsManager) override;
  // The five AddNetwork methods differ only in the plugin method they name; addNetwork unpacks the
  // units in the same way for each.
  void AddNetworkAdmob(const IAdUnitsData& _units) override { addNetwork("AddNetworkAdmob", _units); }
  void AddNetworkFacebook(const IAdUnitsData& _units) override { addNetwork("AddNetworkFacebook", _units); }
  void AddNetworkUnityAds(const IAdUnitsData& _units) override { addNetwork("AddNetworkUnityAds", _units); }
  void AddNetworkAppLovin(const IAdUnitsData& _units) override { addNetwork("AddNetworkAppLovin", _units); }
  void AddNetworkHuAds(const IAdUnitsData& _units) override { addNetwork("AddNetworkHuAds", _units); }
  void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, const std::string& _color) override;
  void Starting() override { mc_zirkSdk->call("Starting"); }
  void BannerShow() override { mc_zirkSdk->call("BannerShow"); }
  void BannerHide() override { mc_zirkSdk->call("BannerHide"); }
  void BannerSetGravity(BannerGravity _gravity) override;
  void BannerSetBackground(bool _isShow) override { mc_zirkSdk->call("BannerSetBackground", _isShow); }
  void BannerSetBackgroundColor(const std::string& _color) override;
  // The plugin's number passes through shareOfScreen first, so callers do not get the raw value.
  float BannerGetHeight() override { return shareOfScreen(mc_zirkSdk->call<float>("BannerGetHeight")); }
  void InterstitialSetPeriodShow(int _periodShow) override;
  bool InterstitialShow() override { return mc_zirkSdk->call<bool>("InterstitialShow"); }
  int RewardGetTimeToShowing() override { return mc_zirkSdk->call<int>("RewardGetTimeToShowing"); }
  void RewardShow(bool _isShowIgnore, const std::string& _key, const std::string& _value) override;
  void AppQuit() override { mc_zirkSdk->call("AppQuit"); }

 private:
  // The name has to be a plugin method that takes the ten arguments addNetwork sends.
  void addNetwork(const std::string& method, const IAdUnitsData& units);

  // Set once, in the constructor, and used by each forward to the plugin.
  BridgeRef mc_zirkSdk;
};

}  // namespace Zirk::Ads::Platforms::Android
