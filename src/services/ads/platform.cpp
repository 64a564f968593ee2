/*
 * Sits between the ads manager and the client: it stores the caller's callback, turns colours into
 * text and passes the request on. InitPlatform has to come first, since it makes the client that
 * the later requests go through. Reward callbacks take another path: NotifierReward holds them,
 * and SetNotifier is what adds that component.
 */
#include "services/ads/platform.h"

#include "services/ads/client_android.h"
#include "services/ads/notifiers.h"

namespace Zirk::Ads::Platforms {

std::string Platform::GetColorConversion(Color _color) {
  return "#" + toHEX(_color.r) + toHEX(_color.g) + toHEX(_color.b);
}

std::string Platform::toHEX(float _component) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  constexpr float kBrightest = 255;
  // The cast drops the fraction: 0.5 gives 127.5, then 127, which is 7 * 16 + 15, so "7F".
  // Clamping keeps the value within 0..255 and both digit indexes within 0..15.
  const auto value = static_cast<size_t>(clamp01(_component) * kBrightest);
  return {kDigits[value / kDigits.size()], kDigits[value % kDigits.size()]};
}

bool Platform::InitPlatform(dg_OnBannerHeight _callback, const PluginSetup& _setup) {
  // This comes before the check, so a second call still replaces the banner callback, though it
  // gives false and ignores _setup.
  mDel_onBannerHeight = std::move(_callback);
  if (mi_client) return false;
  mi_client = std::make_unique<Android::ClientAndroid>(*this, _setup, World::current().application().language());
  return true;
}

void Platform::SetNotifier(Object& _objTransformParent) {
  // Each component registers itself with the plugin in onAwake, if it is the first of its kind.
  Object& notifiers = _objTransformParent.addChild("_ZNotifier");
  notifiers.add<Notifiers::NotifierBanner>();
  notifiers.add<Notifiers::NotifierInterstitial>();
  notifiers.add<Notifiers::NotifierReward>();
}

void Platform::ScenarioInit(bool _bannerIsUse, bool _interstitialIsUse, bool _rewardIsUse) {
  mi_client->ScenarioInit(_bannerIsUse, _interstitialIsUse, _rewardIsUse);
}

void Platform::SetAdUnitData(bool _isTesting, const Object& _objZirkAdsManager) {
  // Testing changes only where the units come from; they still go to the same client below.
  m_adUnitsData =
      _isTesting ? Dummy::AdUnitsDummy::dataOn(_objZirkAdsManager) : mi_client->GetAdUnitsData(_objZirkAdsManager);
  // Stops before the first network is added, so the client never gets part of a missing set.
  if (!m_adUnitsData) throw std::logic_error(_objZirkAdsManager.name + " has no ad units");
  mi_client->AddNetworkAdmob(m_adUnitsData->GetAdmob());
  mi_client->AddNetworkFacebook(m_adUnitsData->GetFacebook());
  mi_client->AddNetworkUnityAds(m_adUnitsData->GetUnityGameId());
  mi_client->AddNetworkAppLovin(m_adUnitsData->GetAppLovin());
  if (World::current().shared<Bridge>().system == Bridge::System::android) {
    // GetHuAds gives a pointer, unlike the four getters above, and on Android it must not be null.
    mi_client->AddNetworkHuAds(*m_adUnitsData->GetHuAds());
  }
}

void Platform::CreateBannerXml(bool _startAwake, int _gravity, bool _isBackground, Color _color) {
  mi_client->CreateBannerXml(_startAwake, _gravity, _isBackground, GetColorConversion(_color));
}

void Platform::Starting(dg_OnStarting _callback) {
  // Stored before the call because a client may answer inside Starting, as ClientDummy does.
  mDel_onStarting = std::move(_callback);
  mi_client->Starting();
}

void Platform::BannerSetBackgroundColor(Color _color) {
  mi_client->BannerSetBackgroundColor(GetColorConversion(_color));
}

bool Platform::InterstitialShow(dg_OnInterstitialClosed _callback) {
  mDel_onInterstitialClosed = std::move(_callback);
  return mi_client->InterstitialShow();
}

void Platform::RewardShow(bool _isShowIgnore, dg_OnRewardedNotifier _callback, const std::string& _key,
                          const std::string& _value) {
  // The receiver is prepared before the advert is requested. It keeps the key and value so that
  // OnClosed can give them back with false when no reward came.
  if (auto* receiver = Notifiers::NotifierReward::getInstance())
    receiver->SetOnRewarded(std::move(_callback), _key, _value);
  mi_client->RewardShow(_isShowIgnore, _key, _value);
}

}  // namespace Zirk::Ads::Platforms
