/*
 * Stores each caller's callback, asks the client for the dialog, and passes the result on when it
 * comes back through the On methods. The callback is stored first, so that even an immediate
 * answer finds it.
 */
#include "services/extras/platform.h"

#include "services/extras/client_android.h"
#include "services/extras/zirk_extra.h"

namespace Zirk::Extra::Platforms {

Platform::Platform() : mi_client(std::make_unique<Android::ClientAndroid>(*this)) {}

void Platform::ShowRate(dg_onRateDialog _callback) {
  mDel_onRateDialog = std::move(_callback);
  mi_client->ShowRateDialog();
}

void Platform::PopupsShow(dg_OnPopups _callback, const Popup& _popup) {
  // An empty callback marks nothing as pending, so a pop-up shown with one does not hold back the
  // next.
  if (mDel_onPopups) return;
  mDel_onPopups = std::move(_callback);
  mi_client->PopupsShow(_popup);
}

void Platform::CheckPermissionCamera(dg_OnCheckPermissionCamera _callback) {
  mDel_onCheckPermissionCamera = std::move(_callback);
  mi_client->CheckPermissionCamera();
}

void Platform::OnRateDialogResult(int _rateValue) {
  constexpr int kHighestRating = 98;  // what lies above it is a code of the plugin's
  constexpr int kGoodRating = 4;
  // So 5 is reported and opens the rating address, 3 is only reported, and 99 does neither.
  if (_rateValue <= kHighestRating) {
    mi_client->SendRateDialogAnalitics();
    if (_rateValue >= kGoodRating) application_.openUrl(IClient::GetUrlRate());
  }
  runOnce(mDel_onRateDialog, _rateValue);
}

void Platform::OnAppTryQuit(EButtonResponse _response) { ZirkExtra::getInstance()->OnAppTryQuit(_response); }

}  // namespace Zirk::Extra::Platforms
