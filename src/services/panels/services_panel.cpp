#include "services/panels/services_panel.h"

#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"

namespace Zirk::Extra {

void GuiExample::onStart() {
  ZirkAds::Init();  // the addresses and quitting go through the ads manager
  ZirkExtra::Init();
}

void GuiExample::update() {
  Platforms::IZirkExtra& extra = *ZirkExtra::getInstance();
  if (button(0, 0, "GetRateValue")) log("GetRateValue: " + std::to_string(extra.GetRateValue()));
  if (button(0, 1, "ShowRate")) extra.ShowRate({});
  if (button(0, 2, "Site")) extra.ShowSite();
  if (button(0, 3, "MoreGames")) extra.ShowMoreGames();
  if (button(0, 4, "Toast")) extra.ShowToastShort("Toast test");
  if (button(0, 5, "Popups _3")) extra.PopupsShow(OnPopupsShow, {"title", "mess", "ok", "cancel", "laiter"});
  if (button(0, 6, "RP_Camera")) extra.CheckPermissionCamera(OnCheckPermissionCamera);
  button(0, 7, "");
  if (button(0, 8, "TryQuit")) extra.AppTryQuit();
}

void GuiExample::OnPopupsShow(EButtonResponse response) {
  constexpr std::array kButtons{"Yes", "Cancel", "Latter", "Esc"};
  log(std::string("OnPopupsShow pressed the button \"") + kButtons.at(static_cast<size_t>(response)) + '"');
}

void GuiExample::OnCheckPermissionCamera(EButtonResponse response) {
  constexpr std::array kNames{"_YES", "_NO", "_LAITER", "_ESC"};
  log(std::string("OnCheckPermissionCamera: ") + kNames.at(static_cast<size_t>(response)));
}

}  // namespace Zirk::Extra
