/*
 * Draws a grid of test buttons in each frame and turns taps into calls on the ads manager. The
 * manager is created and started in onStart, and OnZirkAdsStart sets the banner's background once
 * the start is reported. The panel keeps its own gravity and background flag, so repeated taps
 * step through the settings.
 */
#include "services/panels/ads_panel.h"

#include "engine/tables.h"
#include "services/ads/zirk_ads.h"
#include "services/ads/zirk_support.h"

namespace Zirk::Ads {
namespace {

constexpr std::array kColors{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{0.5f, 0.5f, 0.5f, 1},
                             Color{1, 235 / 255.0f, 4 / 255.0f, 1}};

using enum BannerGravity;

/// Where "Set Gravity" moves the banner from each gravity.
struct Step {
  BannerGravity from;
  BannerGravity to;
};

// Repeated taps from Bottom give BottomRight, TopLeft, Top, TopRight, BottomLeft and then Bottom
// again, so the cycle visits all six.
constexpr std::array<Step, indexOf(Count)> kSteps{{
    {Top, TopRight},
    {Bottom, BottomRight},
    {TopLeft, Top},
    {TopRight, BottomLeft},
    {BottomLeft, Bottom},
    {BottomRight, TopLeft},
}};
// The gravity's number is used as the row index in after, so a row out of place would send the
// banner to the wrong step.
static_assert(isInEnumOrder(kSteps, &Step::from));

BannerGravity after(BannerGravity gravity) { return kSteps.at(indexOf(gravity)).to; }

}  // namespace

void GuiExample::onStart() {
  if (ZirkAds::Init()) ZirkAds::getInstance()->Starting(OnZirkAdsStart);
}

void GuiExample::OnZirkAdsStart() {
  ZirkAds::getInstance()->BannerSetBackground(ZirkSupport::BannerShow());
  log("ZirkAds: OnInit");
}

void GuiExample::OnRewarded(bool isFinish, const std::string& key, const std::string& value) {
  log((isFinish ? "REWARDED FINISH -> key=" : "NOT SHOW REWARDED -> key=") + key + " value=" + value);
}

void GuiExample::update() {
  Platforms::IZirkAds& ads = *ZirkAds::getInstance();
  if (button(1, 0, "Banner Show")) ads.BannerShow();
  if (button(1, 1, "Banner Hide")) ads.BannerHide();
  // The assignment flips the flag and passes on its new value, so the first tap sends true.
  if (button(1, 2, "Set Bg")) ads.BannerSetBackground(m_isBannerBackgraund = !m_isBannerBackgraund);
  if (button(1, 3, "Set BgColor")) ads.BannerSetBackgroundColor(kColors[random().index(kColors.size())]);
  if (button(1, 4, "Set Gravity")) ads.BannerSetGravity(m_bannerGravity = after(m_bannerGravity));

  if (button(2, 0, "Inter Show")) ads.InterstitialShow({});
  if (button(2, 2, "Reward Get Time"))
    log("Reward get time to showing =" + std::to_string(ads.RewardGetTimeToShowing()));
  if (button(2, 3, "Reward Show")) ads.RewardShow({}, "keyTest", "valueTest");
  if (button(2, 4, "Reward Ignory Show")) ads.RewardShowIgnore({}, "keyTest", "valueTest");
  if (button(2, 6, "Quit")) ads.AppQuit();
}

}  // namespace Zirk::Ads
