#pragma once

#include "services/ads/client_notifier.h"

namespace Zirk::Ads::Notifiers {

using Common::Enums::EAdUnitType;

/// Receives the events of one kind of advert. Only the launch's first of each kind is registered with the plugin.
class Notifier : public Component, public Platforms::IOnNotifier {
 protected:
  explicit Notifier(EAdUnitType type) : me_adUnitType(type) {}

  /// The registered one of that kind, or null.
  static Notifier*& mc_this(EAdUnitType type);

 private:
  void onAwake() override;
  void AddNotifier(EAdUnitType type) { client_.emplace(*this, type); }

  EAdUnitType me_adUnitType;
  std::optional<Platforms::Android::ClientNotifier> client_;
};

class NotifierBanner : public Notifier {
 public:
  NotifierBanner() : Notifier(EAdUnitType::_BANNER) {}
};

class NotifierInterstitial : public Notifier {
 public:
  NotifierInterstitial() : Notifier(EAdUnitType::_INTERSTITIAL) {}
};

/// Tells whoever asked for a rewarded advert how it ended.
class NotifierReward : public Notifier {
 public:
  NotifierReward() : Notifier(EAdUnitType::_REWARD) {}

  /// Null before the ads have been started.
  static NotifierReward* getInstance() { return static_cast<NotifierReward*>(mc_this(EAdUnitType::_REWARD)); }

  void SetOnRewarded(dg_OnRewardedNotifier callback, std::string key, std::string value);
  void OnClosed(int, int) override { Callback(false, m_key, m_value); }
  void OnRewarded(int, int, bool _isRewardedComplite, const std::string& _key, const std::string& _value) override {
    Callback(_isRewardedComplite, _key, _value);
  }

 private:
  void Callback(bool isOK, std::string rewardKey, std::string rewardValue);

  dg_OnRewardedNotifier mDel_onRewardedNotifier;
  std::string m_key;
  std::string m_value;
};

}  // namespace Zirk::Ads::Notifiers
