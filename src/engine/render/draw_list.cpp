/*
 * Gathers a frame's quads in runs of one rank and sorts the runs rather than the quads. After
 * `begin`, `setRank` opens a run and `add` appends to the newest one; `end` then builds the
 * back-to-front list that `quads` and `batchCount` read.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine {

DrawList::DrawList() {
  constexpr size_t kRoom = 4096;
  runs_.reserve(kRoom);
  added_.reserve(kRoom);
  sorted_.reserve(kRoom);
}

void DrawList::begin(Rect view) {
  view_ = view;
  added_.clear();
  runs_.assign(1, Run{});
}

void DrawList::setRank(DrawRank rank) {
  // A run with neither quads nor darkening is replaced, the one from `begin` included.
  if (runs_.back().count == 0 && runs_.back().darkening == 0) runs_.pop_back();
  runs_.push_back({rank, added_.size(), 0});
}

void DrawList::add(int page, const Rect& uv, const Rect& area, const Affine& place, Color color) {
  if (color.a <= 0 || !place.bounds(area).overlaps(view_)) return;
  const Vec2 corner = place.point(area.min);
  const Vec2 across = place.x * area.size().x;
  const Vec2 up = place.y * area.size().y;
  if (across.x * up.y == across.y * up.x) return;  // scaled down to nothing
  added_.push_back({{corner, corner + across, corner + across + up, corner + up}, uv, color, page});
  ++runs_.back().count;
}

void DrawList::end() {
  // `first` breaks ties, so runs of equal rank keep the order in which they were opened.
  std::ranges::sort(runs_, {}, [](const Run& run) { return std::tie(run.rank, run.first); });
  sorted_.clear();
  for (const Run& run : runs_) {
    if (run.darkening > 0) {
      // Only quads already copied lie behind this run: a darkening of 0.25 leaves them 0.75 of
      // their colour and all their alpha.
      for (Quad& behind : sorted_) behind.color *= Color{Vec3{1 - run.darkening}, 1};
    }
    const auto quads = std::span(added_).subspan(run.first, run.count);
    sorted_.insert(sorted_.end(), quads.begin(), quads.end());
  }
}

int DrawList::batchCount() const {
  int count = 0;
  for (size_t i = 0; i < sorted_.size(); ++i) count += i == 0 || sorted_[i].page != sorted_[i - 1].page;
  return count;
}

}  // namespace engine
