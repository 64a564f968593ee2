#pragma once

#include "services/zirk.h"

namespace Zirk::Preloader {

struct ZirkPreloaderCanvas {
  Object& mh_obj;
  std::vector<Sprite*> mh_logo;  // its pieces, which fade as one
  Sprite& mh_fon;

  void SetActive(bool on) const { mh_obj.setActive(on); }
};

struct PreloaderData {
  ZirkPreloaderCanvas mc_canvasPort;
  ZirkPreloaderCanvas mc_canvasLand;
};

}  // namespace Zirk::Preloader

/// The first scene: it starts the ads and the services while the maker's logo fades in and out.
class ZirkPreloader : public engine::Behaviour<Zirk::Preloader::PreloaderData> {
 public:
  static constexpr int kGameScene = 1;  // by build index

  using Behaviour::Behaviour;

  /// For a start that skips the logo: the ads and the services are at once as they would be after it.
  static void skip();

 private:
  void onStart() override;
  static void Init();
  /// Class-wide, because a slow plugin answers when this scene has gone.
  static void OnZirkAdsStart();
  engine::Routine IEShowLogo(Zirk::Preloader::ZirkPreloaderCanvas canvas);
};
