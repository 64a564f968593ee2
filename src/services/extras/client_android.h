/*
 * Turns each extras request into a named call on one plugin object. GetRateValue is the only one
 * that returns its answer directly; dialog and permission answers come back through the handlers
 * of IOnClient.
 */
#pragma once

#include "engine/platform/bridge.h"
#include "services/extras/client.h"

namespace Zirk::Extra::Platforms::Android {

/// Speaks to the extras plugin over the bridge.
class ClientAndroid : public IClient, public IOnClient {
 public:
  explicit ClientAndroid(IOnPlatform& platform);

  int GetRateValue() override { return mc_sdk->call<int>("GetRateValue"); }
  void ShowRateDialog() override { mc_sdk->call("ShowRateDialog"); }
  void SendRateDialogAnalitics() override { mc_sdk->call("SendRateDialogAnalitics"); }
  void ToastShow(int _showTime, const std::string& _message) override {
    mc_sdk->call("ToastShow", _showTime, _message);
  }
  void PopupsShow(const Popup& _popup) override;
  void CheckPermissionCamera() override { mc_sdk->call("CheckPermissionCamera"); }
  void ShowRequestPermissionCamera() override { mc_sdk->call("ShowRequestPermissionCamera"); }
  void ShowRequestPermissionMicrophone() override { mc_sdk->call("ShowRequestPermissionMicrophone"); }
  // The plugin's method has a different name from this one. The player's choice arrives through
  // OnAppTryQuit.
  void AppTryQuit(int _systemLanguage) override { mc_sdk->call("AppTryQuitShow", _systemLanguage); }

 private:
  // Set once, in the constructor, and used by each request.
  BridgeRef mc_sdk;
};

}  // namespace Zirk::Extra::Platforms::Android
