/*
 * Starts the ads and services and, unless the logo is skipped, plays it on the canvas that fits
 * the screen's orientation before loading the game scene.
 */
#include "services/preloader.h"

#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"

using namespace engine;

namespace {

// Alpha a second.
constexpr float kLogoInRate = 0.8f;
constexpr float kLogoOutRate = 0.89f;
constexpr float kBackgroundOutRate = 1.2f;

}  // namespace

void ZirkPreloader::onStart() {
  Init();
  const bool isPortrait = screen().isPortrait();
  mc_canvasPort.SetActive(isPortrait);
  mc_canvasLand.SetActive(!isPortrait);
  start("IEShowLogo", IEShowLogo(isPortrait ? mc_canvasPort : mc_canvasLand));
}

void ZirkPreloader::skip() {
  // The plugin is still given the callback here, so OnZirkAdsStart may run a second time when it
  // answers.
  Init();
  OnZirkAdsStart();
}

void ZirkPreloader::Init() {
  if (ZirkAds::Init()) ZirkAds::getInstance()->Starting(OnZirkAdsStart);
}

void ZirkPreloader::OnZirkAdsStart() {
  ZirkExtra::Init();
  World::current().application().culture = "en-GB";
}

// The canvas is taken by value, so it lives in the routine's own frame and the lambdas may refer
// to it across the waits.
Routine ZirkPreloader::IEShowLogo(Zirk::Preloader::ZirkPreloaderCanvas canvas) {
  const auto showLogo = [&canvas](float alpha) {
    for (Sprite* piece : canvas.mh_logo) piece->color = withAlpha(kWhite, alpha);
  };
  // At these rates the three fades last about 1.25, 1.12 and 0.83 seconds, so the next scene loads
  // after some 3.2.
  co_await animate(kLogoInRate, showLogo);
  co_await animate(kLogoOutRate, [&showLogo](float step) { showLogo(1 - step); });
  co_await animate(kBackgroundOutRate, [&canvas](float step) { canvas.mh_fon.color = withAlpha(kWhite, 1 - step); });
  world().loadScene(kGameScene);
}
