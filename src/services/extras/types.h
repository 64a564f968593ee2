#pragma once

#include "services/zirk.h"

namespace Zirk::Extra {

/// The plugin answers with these numbers. `_COUNT` is no answer but the size of every table of them.
enum class EButtonResponse { _YES, _NO, _LAITER, _ESC, _COUNT };

// Each runs at most once, on the main thread.
using dg_onRateDialog = std::function<void(int _rateValue)>;
using dg_OnPopups = std::function<void(EButtonResponse)>;
using dg_OnCheckPermissionCamera = std::function<void(EButtonResponse)>;

/// The texts of a pop-up. It has the buttons that are given: one, two or three.
struct Popup {
  std::string _title;
  std::string _mess;
  std::string _butYes;
  std::optional<std::string> _butNo{};
  std::optional<std::string> _butLaiter{};  // only with `_butNo`
};

}  // namespace Zirk::Extra
