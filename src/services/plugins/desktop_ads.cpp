/*
 * Acts as the ads plugin on a desktop by defining, on the bridge, the names that the game calls
 * and tying them to one shared TestAdverts. Constructing the plugin class records the game's
 * client and the testing flag, and returns an object whose methods act on that shared state. The
 * registry is a second class, through which the game supplies a notifier for each kind of advert.
 * An event whose proxy is not yet known is dropped, so the client and the notifiers have to be in
 * place before Starting if the game is to hear the load results.
 */
#include "services/plugins/desktop_ads.h"

#include "services/plugins/test_adverts.h"

namespace plugins {
namespace {

constexpr const char* kClass = "com.zirkads.zirkplugin.ZirkAds";
constexpr const char* kRegistryClass = "com.zirkads.zirkplugin.core.NotifierAdUnitType";
constexpr const char* kClientInterface = "com.zirkads.zirkplugin.core.IOnClient";
constexpr const char* kNotifierInterface = "com.zirkads.zirkplugin.core.IOnNotifier";

using Line = const std::string&;

/// These are checked as a device checks them, but there is no network to tell.
void defineNetworks(BridgeObject& self) {
  self.define("ApplicationPause", [](bool) {});
  self.define("SetNetworksParams", [](bool, bool, bool, bool, bool, bool, bool, bool) {});
  // Each name takes ten strings and ignores them, so these methods differ in name alone.
  for (const std::string network : {"Admob", "Facebook", "UnityAds", "AppLovin", "HuAds"}) {
    self.define("AddNetwork" + network, [](Line, Line, Line, Line, Line, Line, Line, Line, Line, Line) {});
  }
}

void defineBanner(BridgeObject& self, TestAdverts& ads) {
  TestBanner& banner = ads.banner;
  // The handlers keep copies of this. It refers to the adverts themselves, so it stays valid after
  // defineBanner returns. Storing comes first, so that the refresh sees the new value.
  const auto change = [&ads](auto& field, const auto& value) {
    field = value;
    ads.refreshBanner();
  };
  // Only stores the settings, without a refresh. With startAwake true the banner is refreshed by
  // Starting; with false it waits for BannerShow.
  self.define("CreateBannerXml", [&banner](bool startAwake, int gravity, bool isBackground, Line color) {
    banner.isWanted = startAwake;
    banner.gravity = gravity;
    banner.hasBackground = isBackground;
    banner.color = color;
  });
  self.define("BannerShow", [change, &banner] { change(banner.isWanted, true); });
  self.define("BannerHide", [change, &banner] { change(banner.isWanted, false); });
  self.define("BannerSetGravity", [change, &banner](int gravity) { change(banner.gravity, gravity); });
  self.define("BannerSetBackground", [change, &banner](bool isShow) { change(banner.hasBackground, isShow); });
  self.define("BannerSetBackgroundColor", [change, &banner](Line color) { change(banner.color, color); });
  self.define("BannerGetHeight", [&banner] { return banner.height(); });
}

BridgeRef makePluginObject(TestAdverts& ads) {
  auto self = std::make_shared<BridgeObject>(kClass);
  defineNetworks(*self);
  defineBanner(*self, ads);
  // A unit that is not used here is skipped at the start, and so reports neither a load nor a
  // failure.
  self->define("ScenarioInit", [&ads](bool banner, bool interstitial, bool reward) {
    ads.bannerUnit.isUsed = banner;
    ads.interstitialUnit.isUsed = interstitial;
    ads.rewardUnit.isUsed = reward;
  });
  self->define("Starting", [&ads] { ads.start(); });
  self->define("InterstitialSetPeriodShow", [&ads](int period) { ads.interstitialPeriod = period; });
  self->define("InterstitialShow", [&ads] { return ads.showInterstitial(); });
  self->define("RewardGetTimeToShowing", [&ads] { return ads.timeToReward(); });
  self->define("RewardShow",
               [&ads](bool ignoresTime, Line key, Line value) { ads.showReward(ignoresTime, key, value); });
  self->define("AppQuit", [&ads] { ads.stop(); });
  return self;
}

BridgeRef makeRegistry(TestAdverts& ads) {
  const auto adderFor = [](TestAdverts::Unit& unit) {
    // Each unit has a single slot, so a later notifier of the same kind replaces the earlier one.
    return [&unit](const BridgeRef& proxy) { unit.notifier = ofType(proxy, kNotifierInterface); };
  };
  auto registry = std::make_shared<BridgeObject>(kRegistryClass);
  registry->define("AddNotifier_BANNER", adderFor(ads.bannerUnit));
  registry->define("AddNotifier_INTERSTITIAL", adderFor(ads.interstitialUnit));
  registry->define("AddNotifier_REWARD", adderFor(ads.rewardUnit));
  return registry;
}

}  // namespace

void installDesktopAds(World& world, AdsLook look, Courier courier) {
  // The constructor closure keeps a share of this on the bridge. The plugin object and the
  // registry hold plain references into it, so they rely on that share.
  const auto ads = std::make_shared<TestAdverts>(world, std::move(look), std::move(courier));
  const auto construct = [ads](const BridgeRef& activity, const BridgeRef& client, bool /*usesClientId*/,
                               bool /*showsPolicy*/, Line /*policyLink*/, int /*language*/, Line /*account*/,
                               Line /*token*/, Line /*package*/, int /*rating*/, bool isTesting, int /*store*/) {
    ofType(activity, Bridge::kActivityClass);
    ads->client = ofType(client, kClientInterface);
    ads->isTesting = isTesting;
    return makePluginObject(*ads);
  };
  Bridge& bridge = world.shared<Bridge>();
  bridge.defineClass(kClass).define(Bridge::kConstructor, construct);
  // Made once, at installation: each getInstance returns the same registry, and notifiers can be
  // added before the plugin is constructed.
  bridge.defineClass(kRegistryClass).define("getInstance", [registry = makeRegistry(*ads)] { return registry; });
}

}  // namespace plugins
