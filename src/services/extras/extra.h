#pragma once

#include "services/extras/platform.h"

namespace Zirk::Extra {
namespace Platforms {

/// The services of the device and its store, as a game sees them.
struct IZirkExtra {
  virtual ~IZirkExtra() = default;

  /// 0 until the game has been rated.
  virtual int GetRateValue() = 0;
  virtual void ShowRate(dg_onRateDialog _callback) = 0;
  virtual void ShowSite() = 0;
  virtual void ShowMoreGames() = 0;
  virtual void ShowToastShort(const std::string& _message) = 0;
  virtual void ShowToastLong(const std::string& _message) = 0;
  /// Dropped while the callback of another is pending.
  virtual void PopupsShow(dg_OnPopups _callback, const Popup& _popup) = 0;
  virtual void CheckPermissionCamera(dg_OnCheckPermissionCamera _callback) = 0;
  virtual void ShowRequestPermissionCamera() = 0;
  virtual void ShowRequestPermissionMicrophone() = 0;
  /// Asks first. If the question cannot be put, the game quits.
  virtual void AppTryQuit() = 0;
};

struct IOnZirkExtra {
  virtual ~IOnZirkExtra() = default;

  virtual void OnAppTryQuit(EButtonResponse _response) = 0;
};

}  // namespace Platforms

struct ExtraData {
  std::string m_urlYourSite{};
  std::string m_developerName{};  // as the store knows it
  std::string m_huaweiWebHost{};
};

/// The services object.
class Extra : public Behaviour<ExtraData>, public Platforms::IZirkExtra, public Platforms::IOnZirkExtra {
 public:
  using Behaviour::Behaviour;

  /// Comes before every other call.
  void InitLocal() { mi_platform = &Platforms::Platform::getInstance(); }
  const std::string& GetHuaweiWebHost() const { return m_huaweiWebHost; }

  int GetRateValue() override { return mi_platform->GetRateValue(); }
  void ShowRate(dg_onRateDialog _callback) override { mi_platform->ShowRate(std::move(_callback)); }
  void ShowSite() override { mi_platform->ShowSite(m_urlYourSite); }
  void ShowMoreGames() override { mi_platform->ShowMoreGames(m_developerName); }
  void ShowToastShort(const std::string& _message) override { mi_platform->ShowToastShort(_message); }
  void ShowToastLong(const std::string& _message) override { mi_platform->ShowToastLong(_message); }
  void PopupsShow(dg_OnPopups _callback, const Popup& _popup) override {
    mi_platform->PopupsShow(std::move(_callback), _popup);
  }
  void CheckPermissionCamera(dg_OnCheckPermissionCamera _callback) override {
    mi_platform->CheckPermissionCamera(std::move(_callback));
  }
  void ShowRequestPermissionCamera() override { mi_platform->ShowRequestPermissionCamera(); }
  void ShowRequestPermissionMicrophone() override { mi_platform->ShowRequestPermissionMicrophone(); }
  void AppTryQuit() override;

 private:
  Platforms::IPlatform* mi_platform = nullptr;
};

}  // namespace Zirk::Extra
