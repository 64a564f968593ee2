#include "services/plugins/test_banner.h"

namespace plugins {
namespace {

Color parseColor(const std::string& text) {
  constexpr int kHexadecimal = 16;
  return rgb(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, kHexadecimal)));
}

}  // namespace

void TestBanner::refresh() {
  if (view_) std::exchange(view_, nullptr)->close();
  if (!isLoaded || !isWanted) return;
  const auto background = hasBackground ? std::optional(parseColor(color)) : std::nullopt;
  view_ = &View::open("banner", View::Mode::passive, look_.banner, centre(), background);
  view_->onTap = [this](int) { onClick_(); };
}

float TestBanner::height() const {
  const Screen& screen = World::current().screen();
  return isLoaded ? look_.bannerSize.y / screen.view().size().y * static_cast<float>(screen.height()) : 0;
}

Vec2 TestBanner::centre() const {
  // By gravity: top, bottom, then the corners.
  constexpr std::array kSides{Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}};
  return kSides.at(static_cast<size_t>(gravity)) * (World::current().screen().view().max - look_.bannerSize / 2.0f);
}

}  // namespace plugins
