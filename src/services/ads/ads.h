#pragma once

#include "services/ads/platform.h"

namespace Zirk::Ads {
namespace Platforms {

/// The adverts, as a game sees them.
struct IZirkAds {
  virtual ~IZirkAds() = default;

  virtual StoreType GetStoreType() const = 0;
  /// The package name, or the application's identifier if none is set.
  virtual std::string GetGoogleAppID() const = 0;
  virtual std::string GetHuaweiAppID() const = 0;
  virtual std::string GetAppleAppID() const = 0;
  /// Sets the plugin up and starts it. A second call does nothing, and its callback never runs.
  virtual void Starting(dg_OnStarting _callback) = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(BannerGravity _gravity) = 0;
  virtual void BannerSetBackground(bool _isShow) = 0;
  virtual void BannerSetBackgroundColor(Color _color) = 0;
  /// As a share of the screen's height.
  virtual float BannerGetHeight() = 0;
  virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
  /// False if none is shown.
  virtual bool InterstitialShow(dg_OnInterstitialClosed _callback) = 0;
  /// Seconds until `RewardShow` will show one again.
  virtual int RewardGetTimeToShowing() = 0;
  virtual void RewardShow(dg_OnRewardedNotifier _callback, const std::string& _key, const std::string& _value) = 0;
  /// Without regard to that time.
  virtual void RewardShowIgnore(dg_OnRewardedNotifier _callback, const std::string& _key,
                                const std::string& _value) = 0;
  virtual void AppQuit() = 0;
};

}  // namespace Platforms

/// The ads manager: it holds the template's values and hands them to the plugin.
class Ads : public Behaviour<AdsData>, public Platforms::IZirkAds {
 public:
  using Behaviour::Behaviour;

  /// Comes before every other call.
  void InitLocal(dg_OnBannerHeight _callback);

  StoreType GetStoreType() const override { return m_storeType; }
  std::string GetGoogleAppID() const override;
  std::string GetHuaweiAppID() const override { return m_Huawei_AppID; }
  std::string GetAppleAppID() const override { return m_Apple_AppID; }
  void Starting(dg_OnStarting _callback) override;
  void BannerShow() override { mi_platform->BannerShow(); }
  void BannerHide() override { mi_platform->BannerHide(); }
  void BannerSetGravity(BannerGravity _gravity) override { mi_platform->BannerSetGravity(_gravity); }
  void BannerSetBackground(bool _isShow) override { mi_platform->BannerSetBackground(_isShow); }
  void BannerSetBackgroundColor(Color _color) override { mi_platform->BannerSetBackgroundColor(_color); }
  float BannerGetHeight() override { return mi_platform->BannerGetHeight(); }
  void InterstitialSetPeriodShow(int _periodShow) override { mi_platform->InterstitialSetPeriodShow(_periodShow); }
  bool InterstitialShow(dg_OnInterstitialClosed _callback) override;
  int RewardGetTimeToShowing() override { return mi_platform->RewardGetTimeToShowing(); }
  void RewardShow(dg_OnRewardedNotifier _callback, const std::string& _key, const std::string& _value) override;
  void RewardShowIgnore(dg_OnRewardedNotifier _callback, const std::string& _key, const std::string& _value) override;
  void AppQuit() override { mi_platform->AppQuit(); }

 private:
  void onApplicationPause(bool paused) override { mi_platform->ApplicationPause(paused); }
  std::string packageIdentifier() const;

  bool m_isStart = false;
  Platforms::IPlatform* mi_platform = nullptr;
};

}  // namespace Zirk::Ads
