/*
 * Fills the settings of the ads and extras templates from two JSON files, then registers the
 * builders that make objects from them. The TemplateSettings constructor runs the read functions
 * below inside SettingsFile::load(), so each key they name is optional and any other key is a
 * fault. defineTemplates() comes afterwards and copies the finished values into the builders.
 */
#include "services/templates.h"

#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"
#include "services/settings_file.h"

namespace Zirk {
namespace {

using namespace Ads::Platforms;

void readAds(SettingsFile& file, Ads::AdsData& ads) {
  // A name's place in the list is cast to the enum, so the list must keep the order of the
  // enumerators: "Huawei" and 1 mean the same.
  file.read("m_storeType", ads.m_storeType, {"GooglePlay", "Huawei", "Apple"});
  file.read("m_GooglePlay_PackageName", ads.m_GooglePlay_PackageName);
  file.read("m_Huawei_AppID", ads.m_Huawei_AppID);
  file.read("m_Apple_AppID", ads.m_Apple_AppID);
  file.read("m_zirkAdsAccountId", ads.m_zirkAdsAccountId);
  file.read("m_zirkAdsToken", ads.m_zirkAdsToken);
  file.read("m_isTesting", ads.m_isTesting);
  file.read("m_contentRating", ads.m_contentRating, {"Children", "Teen", "Adult"});
  file.read("m_isClienIDUsing", ads.m_isClienIDUsing);
  file.read("m_isShowRequestPermissionPolicy", ads.m_isShowRequestPermissionPolicy);
  file.read("m_yourPolicyLink", ads.m_yourPolicyLink);
  file.read("m_isAdmob", ads.m_isAdmob);
  file.read("m_isFacebook", ads.m_isFacebook);
  file.read("m_isUnityAds", ads.m_isUnityAds);
  file.read("m_isZirkAdvertising", ads.m_isZirkAdvertising);
  file.read("m_isCrossPromotion", ads.m_isCrossPromotion);
  file.read("m_isExchange", ads.m_isExchange);
  file.read("m_isHuAds", ads.m_isHuAds);
  file.read("m_isAppLovin", ads.m_isAppLovin);
  file.read("m_bannerIsUse", ads.m_bannerIsUse);
  file.read("m_bannerStartAwake", ads.m_bannerStartAwake);
  // The spelling of a key is part of the file format. If it were corrected here alone, files with
  // the old key would be refused for an unknown field.
  file.read("m_bannerIsBackgraund", ads.m_bannerIsBackgraund);
  file.read("m_bannerBackgraungColor", ads.m_bannerBackgraungColor);
  // These names stand in the order that kSides in test_banner.cpp holds BannerGravity to, so
  // "TopLeft" is 2.
  file.read("m_bannerGravity", ads.m_bannerGravity,
            {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight"});
  file.read("m_interstitialIsUse", ads.m_interstitialIsUse);
  file.read("m_interstitialPeriodShow", ads.m_interstitialPeriodShow);
  file.read("m_rewardIsUse", ads.m_rewardIsUse);
}

void readUnits(SettingsFile& file, AdUnitsDataShort& set) {
  file.read("m_bannerLow", set.m_bannerLow);
  file.read("m_bannerMedium", set.m_bannerMedium);
  file.read("m_bannerHigh", set.m_bannerHigh);
  file.read("m_interstitialLow", set.m_interstitialLow);
  file.read("m_interstitialMedium", set.m_interstitialMedium);
  file.read("m_interstitialHigh", set.m_interstitialHigh);
  file.read("m_rewardLow", set.m_rewardLow);
  file.read("m_rewardMedium", set.m_rewardMedium);
  file.read("m_rewardHigh", set.m_rewardHigh);
}

void readUnits(SettingsFile& file, AdUnitsDataFull& set) {
  file.read("m_AppId", set.m_AppId);
  // The cast selects the overload for the short set. Without it this function would call itself
  // without end.
  readUnits(file, static_cast<AdUnitsDataShort&>(set));
}

template <class Set>
void readSet(SettingsFile& file, const std::string& field, Set& set) {
  // The type of the set picks the readUnits overload, so m_AppId is accepted only in the group of
  // a full set. A group that is left out leaves its set as it was.
  file.readGroup(field, [&set](SettingsFile& group) { readUnits(group, set); });
}

void readSets(SettingsFile& file, AdUnitSets& live, Dummy::TestAdUnits& test) {
  readSet(file, "m_admobAds", live.m_admobAds);
  readSet(file, "m_facebookAds", live.m_facebookAds);
  readSet(file, "m_unityAds", live.m_unityAds);
  readSet(file, "m_appLovinAds", live.m_appLovinAds);
  readSet(file, "m_huaweiAds", live.m_huaweiAds);
  readSet(file, "m_androidAdmob", test.m_androidAdmob);
  readSet(file, "m_androidFacebook", test.m_androidFacebook);
  readSet(file, "m_androidUnityAds", test.m_androidUnityAds);
  readSet(file, "m_androidAppLovin", test.m_androidAppLovin);
  readSet(file, "m_androidHuaweiAds", test.m_androidHuaweiAds);
  // The iOS test sets have no Huawei group, unlike the Android ones, so a key m_iOSHuaweiAds would
  // be refused.
  readSet(file, "m_iOSAdmob", test.m_iOSAdmob);
  readSet(file, "m_iOSFacebook", test.m_iOSFacebook);
  readSet(file, "m_iOSUnityAds", test.m_iOSUnityAds);
  readSet(file, "m_iOSAppLovin", test.m_iOSAppLovin);
}

}  // namespace

TemplateSettings::TemplateSettings(const std::filesystem::path& folder) {
  // Both files must be readable, even if they hold only an empty object. A fault in this one is
  // thrown before extras.json is opened.
  SettingsFile::load(folder / "ads.json", [this](SettingsFile& file) {
    readAds(file, ads);
    // This must share one load() with readAds(), because leftover fields are checked when the
    // function returns. Read apart, each half would refuse the other's fields.
    readSets(file, adUnits, testAdUnits);
  });
  SettingsFile::load(folder / "extras.json", [this](SettingsFile& file) {
    file.read("m_urlYourSite", extra.m_urlYourSite);
    file.read("m_developerName", extra.m_developerName);
    file.read("m_huaweiWebHost", extra.m_huaweiWebHost);
  });
}

void defineTemplates(World& world, const TemplateSettings& settings) {
  // The builder holds its own copy of the settings, so the caller's may be gone by the time an
  // object is made.
  world.defineResource(ZirkAds::kTemplate, [settings](Object& object) {
    object.add<ZirkAds>(settings.ads);
    object.add<Android::AdUnitsAndroid>(settings.adUnits);
    object.add<Dummy::AdUnitsDummy>(settings.testAdUnits);
  });
  world.defineResource(ZirkExtra::kTemplate, [data = settings.extra](Object& object) { object.add<ZirkExtra>(data); });
}

}  // namespace Zirk
