/*
 * Builds the test adverts, a banner and a full screen, and hands their builders to the plugins
 * through `adsLook`. Both return the objects that can be pressed, and the advert itself is one of
 * them.
 */
#include "stage/services/cards.h"
#include "stage/services/plugin_look.h"

namespace stage {
namespace {

using plugins::ViewParts;

constexpr const char* kLabel = "TEST ADVERT";
constexpr Vec2 kBannerSize{1.15f, 0.18f};

ViewParts buildBanner(Object& root, Vec2 centre, std::optional<Color> background) {
  // Without a colour there is no bar. It is added before the card, which would otherwise be hidden
  // behind it: a centre at -0.8 gives a bar from -0.89 to -0.71.
  if (background) {
    Sprite& bar = addBand(root, "ui/panel", kBannerSorting, centre.y - kBannerSize.y / 2, centre.y + kBannerSize.y / 2);
    bar.object().name = "bannerBackground";
    bar.color = *background;
  }
  Object& advert = root.addChild("bannerAdvert", centre);
  advert.add<Collider>(Box{kBannerSize});
  addCard(advert, kBannerSize, kBannerSorting, 0.35f);
  addLabel(advert, "label", kLabel, kBannerSorting, {.size = 0.09f});
  return {.buttons = {&advert}};
}

ViewParts buildFullScreen(Object& root, const std::string& line) {
  constexpr Vec2 kSize{2.1f, 1.35f};
  addCover(root, rgb(0x14507f), kDialogSorting);
  Object& advert = root.addChild("fullAdvert", {0, -0.05f});
  advert.add<Collider>(Box{kSize});
  addCard(advert, kSize, kDialogSorting);
  addSprite(advert, "logo/mark", kDialogSorting, {.at = {0, 0.22f}, .scale = 0.7f});
  addLabel(advert, "label", kLabel, kDialogSorting, {.at = {0, -0.26f}, .size = 0.15f});
  addLabel(advert, "message", line, kDialogSorting, {.at = {0, -0.44f}, .size = 0.08f});
  // The close button comes first in the list and the advert second. Its circle overlaps the
  // advert's upper right corner, and being added last it is drawn on top.
  return {.buttons = {&addRoundButton(root, "advertClose", "dialog/answer/no", {1, 0.6f}, 0.22f), &advert}};
}

}  // namespace

plugins::AdsLook adsLook() { return {.bannerSize = kBannerSize, .banner = buildBanner, .fullScreen = buildFullScreen}; }

}  // namespace stage
