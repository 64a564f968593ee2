/*
 * Builds store addresses from what the ads manager knows of the store and the game's ids.
 */
#include "services/extras/client.h"

#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"

namespace Zirk::Extra::Platforms {

std::string IClient::GetUrlRate() {
  const Ads::Platforms::IZirkAds& ads = *ZirkAds::getInstance();
  if (ads.GetStoreType() != Ads::StoreType::Huawei) return "market://details?id=" + GetPlatformIdentifier();
  // This branch alone needs ZirkExtra, for the host. The id follows a "C": 123 ends the address
  // with C123.
  return "https://" + ZirkExtra::getInstance()->GetHuaweiWebHost() + "/marketshare/app/C" + ads.GetHuaweiAppID();
}

std::string IClient::GetPlatformIdentifier() { return ZirkAds::getInstance()->GetGoogleAppID(); }

}  // namespace Zirk::Extra::Platforms
