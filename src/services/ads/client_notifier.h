#pragma once

#include "engine/platform/bridge.h"
#include "services/ads/types.h"

namespace Zirk::Ads::Platforms {

/// What happens to one kind of advert. The numbers are an `EAdNetworkType` and an `EAdUnitPrice`.
struct IOnNotifier {
  virtual ~IOnNotifier() = default;

  virtual void OnLoaded(int /*_adNetworkType*/, int /*_adUnitPrice*/) {}
  virtual void OnFailedToLoad(int, int, const std::string& /*_messageError*/) {}
  virtual void OnShowing(int, int) {}
  virtual void OnClicked(int, int) {}
  virtual void OnClosed(int, int) {}
  virtual void OnRewarded(int, int, bool /*_isRewardedComplite*/, const std::string& /*_key*/,
                          const std::string& /*_value*/) {}
};

namespace Dummy {

/// Passes every event on to a notifier.
class ClientNotifier : public IOnNotifier {
 public:
  explicit ClientNotifier(IOnNotifier& notifier) : mc_notifierClient(notifier) {}

  void OnLoaded(int network, int price) override { mc_notifierClient.OnLoaded(network, price); }
  void OnFailedToLoad(int network, int price, const std::string& message) override {
    mc_notifierClient.OnFailedToLoad(network, price, message);
  }
  void OnShowing(int network, int price) override { mc_notifierClient.OnShowing(network, price); }
  void OnClicked(int network, int price) override { mc_notifierClient.OnClicked(network, price); }
  void OnClosed(int network, int price) override { mc_notifierClient.OnClosed(network, price); }
  void OnRewarded(int network, int price, bool isComplete, const std::string& key, const std::string& value) override {
    mc_notifierClient.OnRewarded(network, price, isComplete, key, value);
  }

 private:
  IOnNotifier& mc_notifierClient;
};

}  // namespace Dummy

namespace Android {

/// The same, registered with the plugin for one kind of advert.
class ClientNotifier : public Dummy::ClientNotifier {
 public:
  ClientNotifier(IOnNotifier& notifier, Common::Enums::EAdUnitType type);

 private:
  BridgeRef mc_notifierSDK;
};

}  // namespace Android
}  // namespace Zirk::Ads::Platforms
