#include "services/preloader.h"
#include "stage/services/scenes.h"

// Only pictures of logo/ may be used here: theirs is the one small atlas page that is ready at once.

namespace stage {
namespace {

Zirk::Preloader::ZirkPreloaderCanvas addCanvas(Object& top, std::string name, Place mark, Place lettering) {
  Object& canvas = top.addChild(std::move(name));
  addBand(canvas, "logo/horizon", Layer::Sky, -1, 1);  // what the background fades to: the colours of the menu
  return {.mh_obj = canvas,
          .mh_logo = {&addSprite(canvas, "logo/mark", Layer::UI, mark),
                      &addSprite(canvas, "logo/lettering", Layer::UI, lettering)},
          .mh_fon = addBand(canvas, "logo/background", Layer::Background, -1, 1)};
}

}  // namespace

void buildLogo(Object& top) {
  top.addChild("preloader")
      .add<ZirkPreloader>(
          {.mc_canvasPort = addCanvas(top, "canvasPort", {.at = {0, 0.33f}, .scale = 1.1f}, {.at = {0, -0.53f}}),
           .mc_canvasLand = addCanvas(top, "canvasLand", {.at = {-0.62f, 0.02f}, .scale = 1.05f}, {.at = {0.56f, 0}})});
}

}  // namespace stage
