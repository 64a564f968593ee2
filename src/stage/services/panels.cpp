/*
 * Builds the two panels for trying out the plugins, each on a root of its own with a sunless sea
 * behind it.
 */
#include "services/panels/ads_panel.h"
#include "services/panels/services_panel.h"
#include "stage/props/sea.h"
#include "stage/services/scenes.h"

namespace stage {
namespace {

template <class Panel>
void buildPanel(Object& top, std::string name) {
  Object& root = top.addChild(std::move(name));
  addSea(root, {.sun = std::nullopt});  // its waves show whether the game is paused
  // The inner call runs first: the panel needs the `Gui` on the same object when it is
  // constructed.
  root.add<Panel>(root.add<Gui>(picture("ui/panel"), Layer::UI));
}

}  // namespace

void buildAdsPanel(Object& top) { buildPanel<Zirk::Ads::GuiExample>(top, "adsPanel"); }
void buildServicesPanel(Object& top) { buildPanel<Zirk::Extra::GuiExample>(top, "servicesPanel"); }

}  // namespace stage
