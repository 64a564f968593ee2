#pragma once

#include "services/extras/types.h"

namespace Zirk::Extra::Platforms {

/// One system's way to its extras plugin.
class IClient {
 public:
  static constexpr int kToastLong = 0;
  static constexpr int kToastShort = 1;

  virtual ~IClient() = default;

  virtual int GetRateValue() = 0;
  virtual void ShowRateDialog() = 0;
  virtual void SendRateDialogAnalitics() = 0;
  virtual void ToastShow(int _showTime, const std::string& _message) = 0;
  virtual void PopupsShow(const Popup& _popup) = 0;
  virtual void CheckPermissionCamera() = 0;
  virtual void ShowRequestPermissionCamera() = 0;
  virtual void ShowRequestPermissionMicrophone() = 0;
  virtual void AppTryQuit(int _systemLanguage) = 0;

  // The addresses need no plugin, so they are the same for every client. The ads manager knows the store.
  static std::string GetUrlRate();
  static std::string GetUrlSite(const std::string& _site) { return _site + "/game/" + GetPlatformIdentifier(); }
  static std::string GetUrlMoreGames(const std::string& _developer) { return "market://search?q=pub:" + _developer; }

 private:
  static std::string GetPlatformIdentifier();
};

/// What a client tells the platform layer.
struct IOnPlatform {
  virtual ~IOnPlatform() = default;

  virtual void OnRateDialogResult(int _rateValue) = 0;
  virtual void OnPopupsResponse(EButtonResponse _response) = 0;
  virtual void OnCheckPermissionCamera(EButtonResponse _response) = 0;
  virtual void OnShowRequestPermissionCamera(EButtonResponse _response) = 0;
  virtual void OnShowRequestPermissionMicrophone(EButtonResponse _response) = 0;
  virtual void OnAppTryQuit(EButtonResponse _response) = 0;
};

/// What the plugin tells a client. Every client passes it on in the same way.
class IOnClient {
 public:
  explicit IOnClient(IOnPlatform& platform) : mi_onPlatform(platform) {}

  void OnRateDialogResult(int value) { mi_onPlatform.OnRateDialogResult(value); }
  void OnPopupsResponse(int button) { mi_onPlatform.OnPopupsResponse(EButtonResponse{button}); }
  void OnCheckPermissionCamera(int button) { mi_onPlatform.OnCheckPermissionCamera(EButtonResponse{button}); }
  void OnShowRequestPermissionCamera(int button) {
    mi_onPlatform.OnShowRequestPermissionCamera(EButtonResponse{button});
  }
  void OnShowRequestPermissionMicrophone(int button) {
    mi_onPlatform.OnShowRequestPermissionMicrophone(EButtonResponse{button});
  }
  void OnAppTryQuit(int button) { mi_onPlatform.OnAppTryQuit(EButtonResponse{button}); }

 private:
  IOnPlatform& mi_onPlatform;
};

}  // namespace Zirk::Extra::Platforms
