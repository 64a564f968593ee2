/*
 * Turns requests from the services object into client calls or opened addresses, and the client's
 * answers back into callbacks. A request that expects an answer leaves its callback in a member,
 * and the matching On method later runs it once. Quitting differs: its answer goes to the services
 * object itself, with no callback stored. The three callback slots are independent, so a rating, a
 * pop-up and a camera check can be pending together.
 */
#pragma once

#include "services/extras/client.h"

namespace Zirk::Extra::Platforms {

/// What the services object asks of the system.
struct IPlatform {
  virtual ~IPlatform() = default;

  virtual int GetRateValue() = 0;
  virtual void ShowRate(dg_onRateDialog _callback) = 0;
  virtual void ShowSite(const std::string& _site) = 0;
  virtual void ShowMoreGames(const std::string& _developer) = 0;
  virtual void ShowToastShort(const std::string& _message) = 0;
  virtual void ShowToastLong(const std::string& _message) = 0;
  virtual void PopupsShow(dg_OnPopups _callback, const Popup& _popup) = 0;
  virtual void CheckPermissionCamera(dg_OnCheckPermissionCamera _callback) = 0;
  virtual void ShowRequestPermissionCamera() = 0;
  virtual void ShowRequestPermissionMicrophone() = 0;
  virtual void AppTryQuit() = 0;
};

/// Owns the client, and keeps each caller's callback until the plugin answers.
class Platform : public IPlatform, public IOnPlatform {
 public:
  Platform();

  static IPlatform& getInstance() { return World::current().shared<Platform>(); }

  int GetRateValue() override { return mi_client->GetRateValue(); }
  void ShowRate(dg_onRateDialog _callback) override;
  void ShowSite(const std::string& _site) override { application_.openUrl(IClient::GetUrlSite(_site)); }
  void ShowMoreGames(const std::string& _developer) override {
    application_.openUrl(IClient::GetUrlMoreGames(_developer));
  }
  void ShowToastShort(const std::string& _message) override { mi_client->ToastShow(IClient::kToastShort, _message); }
  void ShowToastLong(const std::string& _message) override { mi_client->ToastShow(IClient::kToastLong, _message); }
  void PopupsShow(dg_OnPopups _callback, const Popup& _popup) override;
  void CheckPermissionCamera(dg_OnCheckPermissionCamera _callback) override;
  void ShowRequestPermissionCamera() override { mi_client->ShowRequestPermissionCamera(); }
  void ShowRequestPermissionMicrophone() override { mi_client->ShowRequestPermissionMicrophone(); }
  // The language travels as its enum number, so renumbering that enum changes what the client
  // receives.
  void AppTryQuit() override { mi_client->AppTryQuit(static_cast<int>(application_.language())); }

  void OnRateDialogResult(int _rateValue) override;
  void OnPopupsResponse(EButtonResponse _response) override { runOnce(mDel_onPopups, _response); }
  void OnCheckPermissionCamera(EButtonResponse _response) override { runOnce(mDel_onCheckPermissionCamera, _response); }
  // The request takes no callback, so its answer has nowhere to go and is dropped.
  void OnShowRequestPermissionCamera(EButtonResponse) override {}
  void OnShowRequestPermissionMicrophone(EButtonResponse) override {}
  void OnAppTryQuit(EButtonResponse _response) override;

 private:
  Application& application_ = World::current().application();
  // Built before the callback members below and destroyed after them, so it must not answer from
  // its constructor or destructor.
  std::unique_ptr<IClient> mi_client;
  dg_onRateDialog mDel_onRateDialog;
  // Doubles as the busy flag of PopupsShow. The other two slots have no such check, and a newer
  // request replaces the callback in them.
  dg_OnPopups mDel_onPopups;
  dg_OnCheckPermissionCamera mDel_onCheckPermissionCamera;
};

}  // namespace Zirk::Extra::Platforms
