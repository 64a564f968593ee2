/*
 * Constructs the extras plugin object with a callback proxy, and sends it popups. Answers return
 * through the proxy to IOnClient's handlers, which turn button numbers into EButtonResponse and
 * tell the platform.
 */
#include "services/extras/client_android.h"

#include "services/main_thread_proxy.h"

namespace Zirk::Extra::Platforms::Android {

ClientAndroid::ClientAndroid(IOnPlatform& platform) : IOnClient(platform) {
  const BridgeRef proxy = MainThreadProxy<IOnClient>("com.zirk.extras.core.IOnClient", *this)
                              .with("OnRateDialogResult", &IOnClient::OnRateDialogResult)
                              .with("OnPopupsResponse", &IOnClient::OnPopupsResponse)
                              .with("OnCheckPermissionCamera", &IOnClient::OnCheckPermissionCamera)
                              .with("OnShowRequestPermissionCamera", &IOnClient::OnShowRequestPermissionCamera)
                              .with("OnShowRequestPermissionMicrophone", &IOnClient::OnShowRequestPermissionMicrophone)
                              .with("OnAppTryQuit", &IOnClient::OnAppTryQuit)
                              .ref();
  const Bridge& bridge = World::current().shared<Bridge>();
  mc_sdk = bridge.construct("com.zirk.extras.ZirkExtra", bridge.currentActivity(), proxy);
}

void ClientAndroid::PopupsShow(const Popup& _popup) {
  // The list holds three, four or five texts, told apart by position. So _butLaiter goes only
  // together with _butNo: sent alone, it would land in the fourth place, which belongs to _butNo.
  BridgeArguments texts{_popup._title, _popup._mess, _popup._butYes};
  if (_popup._butNo) texts.emplace_back(*_popup._butNo);
  if (_popup._butNo && _popup._butLaiter) texts.emplace_back(*_popup._butLaiter);
  mc_sdk->invoke("PopupsShow", texts);
}

}  // namespace Zirk::Extra::Platforms::Android
