/*
 * Forwards the quit question to the platform, and answers yes itself if that throws a
 * std::exception.
 */
#include "services/extras/extra.h"

namespace Zirk::Extra {

void Extra::AppTryQuit() {
  try {
    mi_platform->AppTryQuit();
  } catch (const std::exception&) {
    OnAppTryQuit(EButtonResponse::_YES);
  }
}

}  // namespace Zirk::Extra
