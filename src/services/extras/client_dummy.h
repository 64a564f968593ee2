#pragma once

#include "services/extras/client.h"

namespace Zirk::Extra::Platforms::Dummy {

/// For a system with no extras plugin: the game is never rated, and quits without being asked.
class ClientDummy : public IClient, public IOnClient {
 public:
  using IOnClient::IOnClient;

  int GetRateValue() override { return 0; }
  void ShowRateDialog() override { OnRateDialogResult(0); }
  void AppTryQuit(int /*_systemLanguage*/) override { OnAppTryQuit(static_cast<int>(EButtonResponse::_YES)); }

  void SendRateDialogAnalitics() override {}
  void ToastShow(int, const std::string&) override {}
  void PopupsShow(const Popup&) override {}
  void CheckPermissionCamera() override {}
  void ShowRequestPermissionCamera() override {}
  void ShowRequestPermissionMicrophone() override {}
};

}  // namespace Zirk::Extra::Platforms::Dummy
