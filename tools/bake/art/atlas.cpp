/*
 * Packs cut-out pictures into PNG pages and writes a JSON index that says where each one lies. The
 * pictures are first grouped by folder, then each group fills as many pages as it needs, and at
 * last the pages are written in parallel while the index is built. Pages hold pointers into
 * cuttings.pictures, so that vector must stay unchanged until the writing ends.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "engine/assets/art.h"

namespace bake {
namespace {

constexpr int kLargestPage = 4096;  // pixels; every graphics card takes this
constexpr int kBorder = 1;          // pixels around each picture

struct Placed {
  const Cutout* cutout;
  int x;
  int y;
};

/// Packs by keeping the largest free rectangles, and puts each picture as near the top as it goes.
class Page {
 public:
  explicit Page(int width) : width_(width), free_{{0, 0, width, kLargestPage}} {}

  bool add(const Cutout& cutout) {
    const int width = cutout.image.width() + 2 * kBorder;
    const int height = cutout.image.height() + 2 * kBorder;
    const PixelRect* best = nullptr;
    for (const PixelRect& space : free_) {
      if (space.width < width || space.height < height) continue;
      if (!best || std::tie(space.y, space.x) < std::tie(best->y, best->x)) best = &space;
    }
    if (!best) return false;
    // Stores the picture's own corner, inside its border. The space must be read before occupy
    // runs, which erases from free_ and leaves the pointer dangling.
    placed_.push_back({&cutout, best->x + kBorder, best->y + kBorder});
    height_ = std::max(height_, best->y + height);
    occupy({best->x, best->y, width, height});
    return true;
  }

  const std::vector<Placed>& placed() const { return placed_; }

  Json write(const std::filesystem::path& file) const {
    Image image(width_, height_);
    for (const Placed& place : placed_) image.paste(place.cutout->image, place.x, place.y, kBorder);
    image.writePng(file);
    return {{"file", file.filename()}, {"width", width_}, {"height", height_}, {"bytes", file_size(file)}};
  }

 private:
  static bool holds(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x && a.y <= b.y && a.x + a.width >= b.x + b.width && a.y + a.height >= b.y + b.height;
  }

  // Replaces each free rectangle that the used area cuts into by up to four strips, which may
  // overlap one another. A 100 by 100 space with 30 by 20 taken at its top left corner leaves 70
  // by 100 on the right and 100 by 80 below.
  void occupy(PixelRect used) {
    const int right = used.x + used.width;
    const int bottom = used.y + used.height;
    std::vector<PixelRect> remnants;
    std::erase_if(free_, [&](const PixelRect& s) {
      if (s.x >= right || s.y >= bottom || s.x + s.width <= used.x || s.y + s.height <= used.y) return false;
      remnants.insert(remnants.end(), {{s.x, s.y, used.x - s.x, s.height},
                                       {right, s.y, s.x + s.width - right, s.height},
                                       {s.x, s.y, s.width, used.y - s.y},
                                       {s.x, bottom, s.width, s.y + s.height - bottom}});
      return true;
    });
    std::erase_if(remnants, [](const PixelRect& r) { return r.width <= 0 || r.height <= 0; });
    // Largest first, so that a strip lying inside a bigger one, or equal to one already kept, is
    // dropped by the test below.
    std::ranges::stable_sort(remnants, std::greater{}, [](const PixelRect& r) { return r.width * r.height; });
    for (const PixelRect& remnant : remnants) {
      if (std::ranges::none_of(free_, [&](const PixelRect& s) { return holds(s, remnant); })) free_.push_back(remnant);
    }
  }

  int width_;
  int height_ = 0;
  std::vector<PixelRect> free_;
  std::vector<Placed> placed_;
};

/// The narrowest power of two at which the pictures make a page no taller than wide.
int pageWidthFor(const std::vector<const Cutout*>& cutouts) {
  int widest = 0;
  long area = 0;
  for (const Cutout* cutout : cutouts) {
    widest = std::max(widest, cutout->image.width() + 2 * kBorder);
    area += static_cast<long>(cutout->image.width()) * cutout->image.height();
  }
  // With a widest picture of 300 and an area of 250000 pixels, doubling stops at 512, whose square
  // is 262144.
  int width = 1;
  while (width < kLargestPage && (width < widest || static_cast<long>(width) * width < area)) width *= 2;
  return width;
}

/// What does not fit on one page spills onto further ones.
void pack(std::vector<const Cutout*> cutouts, std::vector<Page>& pages) {
  // Tallest first. The stable sort keeps pictures of equal height in their given order, so the
  // same input gives the same layout.
  std::ranges::stable_sort(cutouts, std::greater{}, [](const Cutout* cutout) { return cutout->image.height(); });
  while (!cutouts.empty()) {
    Page& page = pages.emplace_back(pageWidthFor(cutouts));
    std::erase_if(cutouts, [&page](const Cutout* cutout) { return page.add(*cutout); });
    // A fresh page that took nothing would be followed by another just like it, so the loop has to
    // end here.
    if (page.placed().empty()) throw std::runtime_error(cutouts.front()->name + " is larger than an atlas page");
  }
}

std::vector<Page> packAll(const std::vector<Cutout>& pictures, const PagePlan& plan) {
  std::vector<std::vector<const Cutout*>> groups(plan.size() + 1);
  for (const Cutout& cutout : pictures) {
    const auto planned =
        std::ranges::find_if(plan, [&](const auto& folders) { return std::ranges::count(folders, cutout.folder) > 0; });
    // A folder in no entry of the plan leaves planned at the end, which gives the index
    // plan.size(), the extra last group. A group without pictures makes no page.
    groups[static_cast<size_t>(planned - plan.begin())].push_back(&cutout);
  }
  std::vector<Page> pages;
  for (auto& group : groups) pack(std::move(group), pages);
  return pages;
}

}  // namespace

void writeAtlases(const Cuttings& cuttings, const PagePlan& plan, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::vector<Page> pages = packAll(cuttings.pictures, plan);
  Json index{
      {"pages", Json::array()}, {"pictures", Json::object()}, {"rigs", *cuttings.rigs}, {"font", *cuttings.font}};

  std::vector<std::future<Json>> written;
  for (size_t number = 0; number < pages.size(); ++number) {
    const auto file = folder / ("atlas" + std::to_string(number) + ".png");
    // Each task reaches its page through a pointer. That holds because pages never grows here and
    // outlives the futures, whose destructors wait for their tasks.
    written.push_back(std::async(std::launch::async, &Page::write, &pages[number], file));
    for (const auto& [cutout, x, y] : pages[number].placed()) {
      const Rect& bounds = cutout->bounds;
      index["pictures"][cutout->name] = {
          {"page", number},
          {"pixels", {x, y, cutout->image.width(), cutout->image.height()}},
          {"bounds", {rounded(bounds.min.x), rounded(bounds.min.y), rounded(bounds.max.x), rounded(bounds.max.y)}}};
    }
  }
  // Collected in page order, whatever order the tasks finish in; get also rethrows what write has
  // thrown.
  for (auto& page : written) index["pages"].push_back(page.get());

  const auto file = folder / engine::Art::kIndexFile;
  // The flush in endl makes a failed write show in the stream state that is tested here.
  if (!(std::ofstream(file) << index << std::endl)) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace bake
