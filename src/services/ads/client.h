#pragma once

#include "services/ads/ad_units.h"
#include "services/ads/types.h"

namespace Zirk::Ads::Platforms {

/// One system's way to its ads plugin. Colours are written "#RRGGBB".
struct IClient {
  virtual ~IClient() = default;

  virtual void ApplicationPause(bool _isPause) = 0;
  virtual void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) = 0;
  virtual void SetNetworksParams(const Networks& _networks) = 0;
  /// Null if the ads manager's object has none for this system.
  virtual const AdUnitsData* GetAdUnitsData(const Object& _objZirkAdsManager) = 0;
  virtual void AddNetworkAdmob(const IAdUnitsData& _units) = 0;
  virtual void AddNetworkFacebook(const IAdUnitsData& _units) = 0;
  virtual void AddNetworkUnityAds(const IAdUnitsData& _units) = 0;
  virtual void AddNetworkAppLovin(const IAdUnitsData& _units) = 0;
  virtual void AddNetworkHuAds(const IAdUnitsData& _units) = 0;
  virtual void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, const std::string& _color) = 0;
  virtual void Starting() = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(BannerGravity _gravity) = 0;
  virtual void BannerSetBackground(bool _isShow) = 0;
  virtual void BannerSetBackgroundColor(const std::string& _color) = 0;
  /// As a share of the screen's height.
  virtual float BannerGetHeight() = 0;
  virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
  virtual bool InterstitialShow() = 0;
  virtual int RewardGetTimeToShowing() = 0;
  virtual void RewardShow(bool _isShowIgnore, const std::string& _key, const std::string& _value) = 0;
  virtual void AppQuit() = 0;
};

/// What a client tells the platform layer.
struct IOnPlatform {
  virtual ~IOnPlatform() = default;

  virtual void OnStarting() = 0;
  /// As a share of the screen's height.
  virtual void OnBannerHeight(float _bannerHeight) = 0;
  virtual void OnInterstitialClosed() = 0;
};

/// What the plugin tells a client. Every client passes it on in the same way.
class IOnClient {
 public:
  explicit IOnClient(IOnPlatform& platform) : mi_onPlatform(platform) {}

  void OnStarting() { mi_onPlatform.OnStarting(); }
  /// In pixels.
  void OnBannerHeight(float _height) { mi_onPlatform.OnBannerHeight(shareOfScreen(_height)); }
  void OnInterstitialClosed() { mi_onPlatform.OnInterstitialClosed(); }

 protected:
  static float shareOfScreen(float pixels) { return pixels / static_cast<float>(World::current().screen().height()); }

 private:
  IOnPlatform& mi_onPlatform;
};

}  // namespace Zirk::Ads::Platforms
