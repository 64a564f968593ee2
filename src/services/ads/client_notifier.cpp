/*
 * Registers a listener with the plugin for one kind of advert. Events arrive through a proxy at
 * IOnNotifier's virtual methods, whose overrides in the Dummy base forward them to the notifier
 * given to the constructor.
 */
#include "services/ads/client_notifier.h"

#include "services/main_thread_proxy.h"

namespace Zirk::Ads::Platforms::Android {
namespace {

using Common::Enums::EAdUnitType;

std::string nameOf(EAdUnitType type) {
  // The result is the tail of a plugin method name, so its spelling and underscore matter: _BANNER
  // leads to AddNotifier_BANNER.
  switch (type) {
    case EAdUnitType::_BANNER: return "_BANNER";
    case EAdUnitType::_INTERSTITIAL: return "_INTERSTITIAL";
    case EAdUnitType::_REWARD: return "_REWARD";
    default: return "_ERROR";
  }
}

}  // namespace

ClientNotifier::ClientNotifier(IOnNotifier& notifier, EAdUnitType type) : Dummy::ClientNotifier(notifier) {
  // The pointers name the interface's methods, but the calls are virtual and so reach the
  // forwarding overrides.
  const BridgeRef proxy = MainThreadProxy<IOnNotifier>("com.zirkads.zirkplugin.core.IOnNotifier", *this)
                              .with("OnLoaded", &IOnNotifier::OnLoaded)
                              .with("OnFailedToLoad", &IOnNotifier::OnFailedToLoad)
                              .with("OnShowing", &IOnNotifier::OnShowing)
                              .with("OnClicked", &IOnNotifier::OnClicked)
                              .with("OnClosed", &IOnNotifier::OnClosed)
                              .with("OnRewarded", &IOnNotifier::OnRewarded)
                              .ref();
  const Bridge& bridge = World::current().shared<Bridge>();
  mc_notifierSDK = bridge.callStatic<BridgeRef>("com.zirkads.zirkplugin.core.NotifierAdUnitType", "getInstance");
  mc_notifierSDK->call("AddNotifier" + nameOf(type), proxy);
}

}  // namespace Zirk::Ads::Platforms::Android
