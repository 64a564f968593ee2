/*
 * Shows the test banner by closing the open view and building a new one from the public fields,
 * which callers set before they call refresh().
 */
#include "services/plugins/test_banner.h"

#include "engine/tables.h"
#include "services/ads/types.h"

namespace plugins {
namespace {

using Zirk::Ads::BannerGravity;

/// Where each gravity puts the banner: a corner of the screen, or the middle of its top or bottom.
struct Side {
  BannerGravity gravity;
  Vec2 side;
};

constexpr std::array<Side, indexOf(BannerGravity::Count)> kSides{{
    {BannerGravity::Top, {0, 1}},
    {BannerGravity::Bottom, {0, -1}},
    {BannerGravity::TopLeft, {-1, 1}},
    {BannerGravity::TopRight, {1, 1}},
    {BannerGravity::BottomLeft, {-1, -1}},
    {BannerGravity::BottomRight, {1, -1}},
}};
// centre() indexes this table by the gravity's number, so the rows must follow the enum.
static_assert(isInEnumOrder(kSides, &Side::gravity));

Color parseColor(const std::string& text) {
  constexpr int kHexadecimal = 16;
  return rgb(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, kHexadecimal)));
}

}  // namespace

void TestBanner::refresh() {
  if (view_) std::exchange(view_, nullptr)->close();
  if (!isLoaded || !isWanted) return;
  // The colour is parsed only when there is a background, so it may stay empty without one.
  // "#FF8000" becomes 0xFF8000.
  const auto background = hasBackground ? std::optional(parseColor(color)) : std::nullopt;
  view_ = &View::open("banner", View::Mode::passive, look_.banner, centre(), background);
  view_->onTap = [this](int) { onClick_(); };
}

float TestBanner::height() const {
  const Screen& screen = World::current().screen();
  return isLoaded ? look_.bannerSize.y / screen.view().size().y * static_cast<float>(screen.height()) : 0;
}

Vec2 TestBanner::centre() const {
  // This takes the view as centred on the origin. With a view maximum of (8, 5) and a banner of
  // (4, 1), TopLeft gives (-1, 1) * (6, 4.5) = (-6, 4.5), so the banner touches both edges.
  return kSides.at(static_cast<size_t>(gravity)).side *
         (World::current().screen().view().max - look_.bannerSize / 2.0f);
}

}  // namespace plugins
