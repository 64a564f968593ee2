#pragma once

#include "services/ads/types.h"
#include "services/panels/panel.h"

namespace Zirk::Ads {

/// A button for each operation of the ads manager.
class GuiExample : public Panel {
 public:
  explicit GuiExample(Gui& gui) : Panel(gui, kRows) {}

  /// For trying a rewarded advert with a callback.
  static void OnRewarded(bool isFinish, const std::string& key, const std::string& value);

 private:
  static constexpr int kRows = 8;

  void onStart() override;
  void update() override;
  static void OnZirkAdsStart();

  BannerGravity m_bannerGravity = BannerGravity::Bottom;
  bool m_isBannerBackgraund = false;
};

}  // namespace Zirk::Ads
