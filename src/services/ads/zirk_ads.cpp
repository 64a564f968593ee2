/*
 * Makes the one ads manager on the first call and refuses later ones.
 */
#include "services/ads/zirk_ads.h"

bool ZirkAds::Init(Zirk::Ads::dg_OnBannerHeight _callback) {
  if (mi_zirkAds()) return false;
  engine::World::current().application().sleepTimeout = engine::Application::kNeverSleep;
  mi_zirkAds() = &Zirk::createLasting<ZirkAds>(kTemplate);
  // The shared pointer is set by now, so getInstance already works for anything InitLocal runs.
  mi_zirkAds()->InitLocal(std::move(_callback));
  Zirk::logCreated(*mi_zirkAds());
  return true;
}
