/*
 * Declares what the ads manager may ask, and the shared object that answers. Requests go down
 * through mi_client; events come back as OnStarting, OnBannerHeight and OnInterstitialClosed,
 * which run the callback stored by the matching request. There is one slot for each of these
 * events, so a newer request replaces a callback still waiting. InitPlatform comes before the
 * forwarding methods, because mi_client is empty until then.
 */
#pragma once

#include "services/ads/client.h"

namespace Zirk::Ads::Platforms {

/// What the ads manager asks of the system.
struct IPlatform {
  virtual ~IPlatform() = default;

  /// Constructs the plugin, and gives false if that has been done already.
  virtual bool InitPlatform(dg_OnBannerHeight _callback, const PluginSetup& _setup) = 0;
  virtual void ApplicationPause(bool _isPause) = 0;
  // Adds a child object holding the three notifiers. RewardShow finds its receiver only once a
  // NotifierReward has woken.
  virtual void SetNotifier(Object& _objTransformParent) = 0;
  virtual void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) = 0;
  virtual void SetNetworksParams(const Networks& _networks) = 0;
  // Needs InitPlatform first, as the units go straight to the client. Throws std::logic_error if
  // the object has no units.
  virtual void SetAdUnitData(bool _isTesting, const Object& _objZirkAdsManager) = 0;
  // Here the gravity is a plain number that goes on as it is, while BannerSetGravity takes the
  // enum.
  virtual void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, Color _color) = 0;
  virtual void Starting(dg_OnStarting _callback) = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(BannerGravity _gravity) = 0;
  virtual void BannerSetBackground(bool _isShow) = 0;
  virtual void BannerSetBackgroundColor(Color _color) = 0;
  virtual float BannerGetHeight() = 0;
  virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
  // The bool is the client's answer at once; the callback waits for OnInterstitialClosed.
  virtual bool InterstitialShow(dg_OnInterstitialClosed _callback) = 0;
  virtual int RewardGetTimeToShowing() = 0;
  // The callback gets false if the advert closes with no reward, otherwise the flag the plugin
  // sent with the reward.
  virtual void RewardShow(bool _isShowIgnore, dg_OnRewardedNotifier _callback, const std::string& _key,
                          const std::string& _value) = 0;
  virtual void AppQuit() = 0;
};

/// Owns the client, and keeps each caller's callback until the plugin answers.
class Platform : public IPlatform, public IOnPlatform {
 public:
  // Handed out as IPlatform, so callers see the requests but not the event handlers.
  static IPlatform& getInstance() { return World::current().shared<Platform>(); }

  /// "#RRGGBB", without the alpha.
  static std::string GetColorConversion(Color _color);
  /// Two digits for a component, which is clamped to 0..1.
  static std::string toHEX(float _component);

  bool InitPlatform(dg_OnBannerHeight _callback, const PluginSetup& _setup) override;
  void ApplicationPause(bool _isPause) override { mi_client->ApplicationPause(_isPause); }
  void SetNotifier(Object& _objTransformParent) override;
  void ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) override;
  void SetNetworksParams(const Networks& _networks) override { mi_client->SetNetworksParams(_networks); }
  void SetAdUnitData(bool _isTesting, const Object& _objZirkAdsManager) override;
  void CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, Color _color) override;
  void Starting(dg_OnStarting _callback) override;
  void BannerShow() override { mi_client->BannerShow(); }
  void BannerHide() override { mi_client->BannerHide(); }
  void BannerSetGravity(BannerGravity _gravity) override { mi_client->BannerSetGravity(_gravity); }
  void BannerSetBackground(bool _isShow) override { mi_client->BannerSetBackground(_isShow); }
  void BannerSetBackgroundColor(Color _color) override;
  float BannerGetHeight() override { return mi_client->BannerGetHeight(); }
  void InterstitialSetPeriodShow(int _periodShow) override { mi_client->InterstitialSetPeriodShow(_periodShow); }
  bool InterstitialShow(dg_OnInterstitialClosed _callback) override;
  int RewardGetTimeToShowing() override { return mi_client->RewardGetTimeToShowing(); }
  void RewardShow(bool _isShowIgnore, dg_OnRewardedNotifier _callback, const std::string& _key,
                  const std::string& _value) override;
  void AppQuit() override { mi_client->AppQuit(); }

  // If the plugin reports the start again, the callback does not run a second time.
  void OnStarting() override { runOnce(mDel_onStarting); }
  // One InitPlatform call delivers one height at most; a later height has to be read with
  // BannerGetHeight.
  void OnBannerHeight(float _bannerHeight) override { runOnce(mDel_onBannerHeight, _bannerHeight); }
  void OnInterstitialClosed() override { runOnce(mDel_onInterstitialClosed); }

 private:
  // Empty until InitPlatform, and not replaced by later calls to it.
  std::unique_ptr<IClient> mi_client;
  // Not owned: it points at data found on the object given to SetAdUnitData, and is null before
  // that call.
  const AdUnitsData* m_adUnitsData = nullptr;
  // This slot and the two below are filled by Starting, InitPlatform and InterstitialShow in turn.
  dg_OnStarting mDel_onStarting;
  dg_OnBannerHeight mDel_onBannerHeight;
  dg_OnInterstitialClosed mDel_onInterstitialClosed;
};

}  // namespace Zirk::Ads::Platforms
