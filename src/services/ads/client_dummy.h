/*
 * Stands in for the plugin with fixed answers and empty methods. Starting is the one request that
 * raises an event: it calls OnStarting directly, so code waiting for the ads to start still goes
 * on. The banner, interstitial and reward requests raise none.
 */
#pragma once

#include "services/ads/client.h"

namespace Zirk::Ads::Platforms::Dummy {

/// For a system with no ads plugin: it starts at once and shows nothing.
class ClientDummy : public IClient, public IOnClient {
 public:
  using IOnClient::IOnClient;

  // The answer comes inside the call, not later, so the caller's callback has to be stored before
  // Starting is called.
  void Starting() override { OnStarting(); }
  const AdUnitsData* GetAdUnitsData(const Object& _objZirkAdsManager) override {
    // Platform::SetAdUnitData reads the same dummy units when testing is on.
    return AdUnitsDummy::dataOn(_objZirkAdsManager);
  }
  // A fixed share, given even though no banner is shown, so a layout can still leave room for one.
  float BannerGetHeight() override { return kUsualBannerHeight; }
  // False tells the caller that no advert opened; no OnInterstitialClosed follows from here.
  bool InterstitialShow() override { return false; }
  int RewardGetTimeToShowing() override { return 0; }

  void ApplicationPause(bool) override {}
  void ScenarioInit(bool, bool, bool) override {}
  void SetNetworksParams(const Networks&) override {}
  void AddNetworkAdmob(const IAdUnitsData&) override {}
  void AddNetworkFacebook(const IAdUnitsData&) override {}
  void AddNetworkUnityAds(const IAdUnitsData&) override {}
  void AddNetworkAppLovin(const IAdUnitsData&) override {}
  void AddNetworkHuAds(const IAdUnitsData&) override {}
  void CreateBannerXml(bool, int, bool, const std::string&) override {}
  void BannerShow() override {}
  void BannerHide() override {}
  void BannerSetGravity(BannerGravity) override {}
  void BannerSetBackground(bool) override {}
  void BannerSetBackgroundColor(const std::string&) override {}
  void InterstitialSetPeriodShow(int) override {}
  void RewardShow(bool, const std::string&, const std::string&) override {}
  void AppQuit() override {}

 private:
  // A share of the screen's height: on a screen 1920 pixels high it is about 171 pixels.
  static constexpr float kUsualBannerHeight = 0.089f;
};

}  // namespace Zirk::Ads::Platforms::Dummy
