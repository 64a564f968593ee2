/*
 * Makes the services object on the first request and connects it to its platform, and ends the
 * game once quitting is confirmed.
 */
#include "services/extras/zirk_extra.h"

#include "services/ads/zirk_ads.h"

bool ZirkExtra::Init() {
  if (mi_zirkExtra()) return false;
  mi_zirkExtra() = &Zirk::createLasting<ZirkExtra>(kTemplate);
  mi_zirkExtra()->InitLocal();
  Zirk::logCreated(*mi_zirkExtra());
  return true;
}

void ZirkExtra::OnAppTryQuit(Zirk::Extra::EButtonResponse _response) {
  engine::Application& application = world().application();
  if (_response != Zirk::Extra::EButtonResponse::_YES) return application.log().error("pressed the button Continue");
  // The ads manager is told first, before the application is asked to quit.
  ZirkAds::getInstance()->AppQuit();
  application.quit();
}
