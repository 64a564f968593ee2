#pragma once

#include "services/extras/types.h"
#include "services/panels/panel.h"

namespace Zirk::Extra {

/// A button for each operation of the services object.
class GuiExample : public Panel {
 public:
  explicit GuiExample(Gui& gui) : Panel(gui, kRows) {}

  /// For trying `ZirkAds::Init` with a callback.
  static void OnBannerHeight(float height) { log("BANNER HEIGHT + " + std::to_string(height)); }

 private:
  static constexpr int kRows = 9;

  void onStart() override;
  void update() override;
  static void OnPopupsShow(EButtonResponse response);
  static void OnCheckPermissionCamera(EButtonResponse response);
};

}  // namespace Zirk::Extra
