#pragma once

#include "services/extras/extra.h"

/// The way in to the extras library: it makes the launch's one services object and hands it out.
class ZirkExtra : public Zirk::Extra::Extra {
 public:
  static constexpr const char* kTemplate = "_ZirkExtra";

  using Extra::Extra;

  /// False if the object exists already. The ads manager must have been made, as it knows the store.
  static bool Init();
  /// Null before `Init`, which waits for the ads plugin and so may come late or never.
  static ZirkExtra* getInstance() { return mi_zirkExtra(); }
  /// Without the services object, the game counts as not rated.
  static bool isRated() { return getInstance() && getInstance()->GetRateValue() > 0; }

  void OnAppTryQuit(Zirk::Extra::EButtonResponse _response) override;

 private:
  static ZirkExtra*& mi_zirkExtra() { return engine::World::current().shared<ZirkExtra*>(); }
};
