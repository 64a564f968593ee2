#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/math/affine.h"
#include "engine/render/sorting.h"

namespace engine {

/// One frame as textured quads, back to front: all that a host needs to draw it.
class DrawList {
 public:
  struct Quad {
    std::array<Vec2, 4> corners;  // world units: bottom left, bottom right, top right, top left of the picture
    Rect uv;
    Color color;
    int page;
  };

  DrawList();

  void begin(Rect view);
  /// The quads added from now on lie at this depth, in the order in which they come.
  void setRank(DrawRank rank);
  /// What is transparent or out of view is dropped.
  void add(const Picture& picture, const Affine& place, Color color) { add(picture, picture.bounds, place, color); }
  /// Stretches the picture over `area`.
  void add(const Picture& picture, const Rect& area, const Affine& place, Color color) {
    add(picture.page, picture.uv, area, place, color);
  }
  void add(int page, const Rect& uv, const Rect& area, const Affine& place, Color color);
  /// Takes `share` of the brightness from every quad behind the present depth.
  void darkenBehind(float share) { runs_.back().darkening = share; }
  void end();

  const Rect& view() const { return view_; }
  std::span<const Quad> quads() const { return sorted_; }
  /// Runs of quads on one page: a host draws each with one call.
  int batchCount() const;

 private:
  struct Run {
    DrawRank rank;
    size_t first;
    size_t count;
    float darkening = 0;
  };

  Rect view_;
  std::vector<Run> runs_;
  std::vector<Quad> added_;
  std::vector<Quad> sorted_;
};

}  // namespace engine
