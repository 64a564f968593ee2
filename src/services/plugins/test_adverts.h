#pragma once

#include "services/plugins/plugin.h"
#include "services/plugins/test_banner.h"

namespace plugins {

/// What the ads plugin does. It has no network behind it, so it has adverts to show only while testing.
class TestAdverts : public Plugin {
 public:
  /// One kind of advert.
  struct Unit {
    const char* name;
    bool isUsed = false;
    BridgeRef notifier{};
    double nextTime = 0;  // seconds of play at which the next may be shown
  };

  TestAdverts(World& world, AdsLook look, Courier courier);

  BridgeRef client;
  bool isTesting = false;
  Unit bannerUnit{"banner"};
  Unit interstitialUnit{"interstitial"};
  Unit rewardUnit{"rewarded advert"};
  int interstitialPeriod = 0;  // seconds
  TestBanner banner;

  void start();
  /// After a change to `banner`.
  void refreshBanner();
  bool showInterstitial();
  /// In seconds.
  int timeToReward() const;
  void showReward(bool ignoresTime, const std::string& key, const std::string& value);
  /// Takes every advert down for good.
  void stop();

 private:
  template <class... Details>
  void notify(const Unit& unit, const char* event, Details... details) const;
  bool isLoaded(const Unit& unit) const { return isRunning_ && isTesting && unit.isUsed; }
  /// Logs why not.
  bool canShow(const Unit& unit, bool ignoresTime) const;
  View& openFullScreen(const Unit& unit, const std::string& line, std::function<void()> onClosed);

  AdsLook look_;
  bool isRunning_ = false;
  View* fullScreen_ = nullptr;
};

}  // namespace plugins
