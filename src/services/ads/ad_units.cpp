/*
 * Builds the test ad units for the running system out of this behaviour's own fields, and keeps
 * the set so that callers can borrow it.
 */
#include "services/ads/ad_units.h"

#include "engine/platform/bridge.h"

namespace Zirk::Ads::Platforms::Dummy {

const AdUnitsData& AdUnitsDummy::SetData() {
  if (world().shared<Bridge>().system == Bridge::System::iOS) {
    data_ = std::make_unique<iOS::AdUnitsiOS>();
    // The fifth set stays empty: on iOS `GetHuAds` returns null and never reads it.
    data_->SetDummyData({m_iOSAdmob, m_iOSFacebook, m_iOSUnityAds, m_iOSAppLovin, {}});
  } else {
    data_ = std::make_unique<Android::AdUnitsAndroid>();
    data_->SetDummyData({m_androidAdmob, m_androidFacebook, m_androidUnityAds, m_androidAppLovin, m_androidHuaweiAds});
  }
  return *data_;
}

const AdUnitsData* AdUnitsDummy::dataOn(const Object& manager) {
  AdUnitsDummy* dummy = manager.find<AdUnitsDummy>();
  // Each call builds the set anew, so a pointer from an earlier call is then dangling.
  return dummy ? &dummy->SetData() : nullptr;
}

}  // namespace Zirk::Ads::Platforms::Dummy
