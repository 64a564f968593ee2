#pragma once

#include "services/zirk.h"

namespace Zirk::Ads::Platforms {

/// The identifiers of one ad network's units.
struct IAdUnitsData {
  virtual ~IAdUnitsData() = default;

  virtual std::string GetAppId() const = 0;
  virtual std::string GetBannerLow() const = 0;
  virtual std::string GetBannerMedium() const = 0;
  virtual std::string GetBannerHigh() const = 0;
  virtual std::string GetInterstitialLow() const = 0;
  virtual std::string GetInterstitialMedium() const = 0;
  virtual std::string GetInterstitialHigh() const = 0;
  virtual std::string GetRewardLow() const = 0;
  virtual std::string GetRewardMedium() const = 0;
  virtual std::string GetRewardHigh() const = 0;
};

/// For a network that has no app id.
struct AdUnitsDataShort : IAdUnitsData {
  std::string GetAppId() const override { return ""; }
  std::string GetBannerLow() const override { return m_bannerLow; }
  std::string GetBannerMedium() const override { return m_bannerMedium; }
  std::string GetBannerHigh() const override { return m_bannerHigh; }
  std::string GetInterstitialLow() const override { return m_interstitialLow; }
  std::string GetInterstitialMedium() const override { return m_interstitialMedium; }
  std::string GetInterstitialHigh() const override { return m_interstitialHigh; }
  std::string GetRewardLow() const override { return m_rewardLow; }
  std::string GetRewardMedium() const override { return m_rewardMedium; }
  std::string GetRewardHigh() const override { return m_rewardHigh; }

  std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
  std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
  std::string m_rewardLow, m_rewardMedium, m_rewardHigh;
};

struct AdUnitsDataFull : AdUnitsDataShort {
  std::string GetAppId() const override { return m_AppId; }

  std::string m_AppId;
};

struct AdUnitSets {
  AdUnitsDataFull m_admobAds;
  AdUnitsDataShort m_facebookAds;
  AdUnitsDataFull m_unityAds;
  AdUnitsDataShort m_appLovinAds;
  AdUnitsDataShort m_huaweiAds;  // for Android alone
};

/// The units of the networks that every system has.
class AdUnitsData : public Behaviour<AdUnitSets> {
 public:
  explicit AdUnitsData(AdUnitSets sets = {}) : Behaviour(std::move(sets)) {}

  const IAdUnitsData& GetAdmob() const { return m_admobAds; }
  const IAdUnitsData& GetFacebook() const { return m_facebookAds; }
  const IAdUnitsData& GetUnityGameId() const { return m_unityAds; }
  const IAdUnitsData& GetAppLovin() const { return m_appLovinAds; }
  virtual const IAdUnitsData* GetHuAds() const { return nullptr; }

  void SetDummyData(AdUnitSets sets) { static_cast<AdUnitSets&>(*this) = std::move(sets); }
};

namespace Android {

class AdUnitsAndroid : public AdUnitsData {
 public:
  using AdUnitsData::AdUnitsData;

  const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
};

}  // namespace Android

namespace iOS {

using AdUnitsiOS = AdUnitsData;

}  // namespace iOS

namespace Dummy {

struct TestAdUnits {
  AdUnitsDataFull m_androidAdmob;
  AdUnitsDataShort m_androidFacebook;
  AdUnitsDataFull m_androidUnityAds;
  AdUnitsDataShort m_androidAppLovin;
  AdUnitsDataShort m_androidHuaweiAds;
  AdUnitsDataFull m_iOSAdmob;
  AdUnitsDataShort m_iOSFacebook;
  AdUnitsDataFull m_iOSUnityAds;
  AdUnitsDataShort m_iOSAppLovin;
};

/// The units that are used while testing.
class AdUnitsDummy : public Behaviour<TestAdUnits> {
 public:
  using Behaviour::Behaviour;

  /// Those of the system that the game runs on. They last until the next call.
  const AdUnitsData& SetData();

  /// `SetData` of the one on the ads manager's object; null if there is none.
  static const AdUnitsData* dataOn(const Object& manager);

 private:
  std::unique_ptr<AdUnitsData> data_;
};

}  // namespace Dummy
}  // namespace Zirk::Ads::Platforms
