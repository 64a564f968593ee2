/*
 * Draws a column of test buttons for the services object and logs the answers that come back. Both
 * managers are set up in onStart, before update uses the services object. Pop-up and camera
 * answers arrive later through the static callbacks, which look up their wording in kAnswers.
 */
#include "services/panels/services_panel.h"

#include "engine/tables.h"
#include "services/ads/zirk_ads.h"
#include "services/extras/zirk_extra.h"

namespace Zirk::Extra {
namespace {

/// What the log calls each answer: by the pop-up's button, and by its own name.
struct AnswerNames {
  EButtonResponse response;
  const char* button;
  const char* name;
};

constexpr std::array<AnswerNames, indexOf(EButtonResponse::_COUNT)> kAnswers{{
    {EButtonResponse::_YES, "Yes", "_YES"},
    {EButtonResponse::_NO, "Cancel", "_NO"},
    {EButtonResponse::_LAITER, "Latter", "_LAITER"},
    {EButtonResponse::_ESC, "Esc", "_ESC"},
}};
// An answer's number is its row index: 2 has to be the _LAITER row for a pop-up to log "Latter".
static_assert(isInEnumOrder(kAnswers, &AnswerNames::response));

}  // namespace

void GuiExample::onStart() {
  ZirkAds::Init();  // the addresses and quitting go through the ads manager
  ZirkExtra::Init();
}

void GuiExample::update() {
  Platforms::IZirkExtra& extra = *ZirkExtra::getInstance();
  if (button(0, 0, "GetRateValue")) log("GetRateValue: " + std::to_string(extra.GetRateValue()));
  // With an empty callback the rating is still handled by the platform, but this panel logs
  // nothing.
  if (button(0, 1, "ShowRate")) extra.ShowRate({});
  if (button(0, 2, "Site")) extra.ShowSite();
  if (button(0, 3, "MoreGames")) extra.ShowMoreGames();
  if (button(0, 4, "Toast")) extra.ShowToastShort("Toast test");
  // All five texts are given, so this pop-up has three buttons.
  if (button(0, 5, "Popups _3")) extra.PopupsShow(OnPopupsShow, {"title", "mess", "ok", "cancel", "laiter"});
  if (button(0, 6, "RP_Camera")) extra.CheckPermissionCamera(OnCheckPermissionCamera);
  // Fills row 7 with a blank button whose taps are ignored.
  button(0, 7, "");
  if (button(0, 8, "TryQuit")) extra.AppTryQuit();
}

void GuiExample::OnPopupsShow(EButtonResponse response) {
  log(std::string("OnPopupsShow pressed the button \"") + kAnswers.at(indexOf(response)).button + '"');
}

void GuiExample::OnCheckPermissionCamera(EButtonResponse response) {
  log(std::string("OnCheckPermissionCamera: ") + kAnswers.at(indexOf(response)).name);
}

}  // namespace Zirk::Extra
