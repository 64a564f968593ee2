#include "host/software_cuts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

using glm::dvec2;

/// Part of one side of an upright quad: the shares of the side from its first corner that bound it, and the texels at
/// each.
struct Span {
  double fromShare;
  double toShare;
  double fromTexel;
  double toTexel;
};

/// At most three spans: the texel that the cut falls within at each end, and the whole texels between.
struct Spans {
  std::array<Span, 3> items{};
  size_t count = 0;

  void add(Span span) { items.at(count++) = span; }
  auto begin() const { return items.begin(); }
  auto end() const { return items.begin() + static_cast<std::ptrdiff_t>(count); }
};

/// The spans of one side, from `from` to `to` pixels, that lie within `room`. A side that lies within it is whole and
/// keeps its texels as they are, so that what is drawn whole is drawn as it always was.
///
/// SDL's software renderer copies whole texels only, and it filters each piece apart, holding its outer half texels
/// flat. So a cut through a texel is moved to the texel's edge, and what lies beyond it is that one texel, stretched:
/// the flat half texels then lie out of sight wherever a texel is smaller than the room's margin.
Spans spansOf(double from, double to, double fromTexel, double toTexel, double roomLow, double roomHigh) {
  Spans spans;
  if (std::min(from, to) >= roomLow && std::max(from, to) <= roomHigh) {
    spans.add({0, 1, fromTexel, toTexel});
    return spans;
  }
  if (from == to || fromTexel == toTexel) return spans;  // nothing to see, or nothing to cut
  const auto [low, high] = std::minmax({(roomLow - from) / (to - from), (roomHigh - from) / (to - from)});
  const double firstShare = std::max(low, 0.0), lastShare = std::min(high, 1.0);
  if (firstShare >= lastShare) return spans;

  const auto texelAt = [&](double share) { return fromTexel + share * (toTexel - fromTexel); };
  const auto shareAt = [&](double texel) { return (texel - fromTexel) / (toTexel - fromTexel); };
  const auto [lowTexel, highTexel] = std::minmax({texelAt(firstShare), texelAt(lastShare)});
  // From the lower texel to the higher, in the direction of the side.
  const auto add = [&](double fromCut, double toCut, double fromSource, double toSource) {
    if (toCut <= fromCut) return;
    if (toTexel > fromTexel) {
      spans.add({shareAt(fromCut), shareAt(toCut), fromSource, toSource});
    } else {
      spans.add({shareAt(toCut), shareAt(fromCut), toSource, fromSource});
    }
  };
  const double firstWhole = std::ceil(lowTexel), lastWhole = std::floor(highTexel);
  if (firstWhole > lastWhole) {
    add(lowTexel, highTexel, lastWhole, lastWhole + 1);
    return spans;
  }
  add(lowTexel, firstWhole, firstWhole - 1, firstWhole);
  add(firstWhole, lastWhole, firstWhole, lastWhole);
  add(lastWhole, highTexel, lastWhole, lastWhole + 1);
  return spans;
}

/// A convex polygon of a few corners: a quad cut by the four sides of the view and four sides of a cell.
struct Polygon {
  static constexpr size_t kMostCorners = 16;
  std::array<dvec2, kMostCorners> corners{};
  size_t count = 0;

  void add(dvec2 corner) { corners.at(count++) = corner; }
};

/// The parts of a convex polygon at or below `at` along an axis, and at or above it. A corner made where a side
/// crosses the line is made once and given to both, so that pieces which meet there meet exactly.
std::pair<Polygon, Polygon> split(const Polygon& polygon, int axis, double at) {
  std::pair<Polygon, Polygon> parts;
  for (size_t i = 0; i < polygon.count; ++i) {
    const dvec2 from = polygon.corners[i], to = polygon.corners[(i + 1) % polygon.count];
    if (from[axis] <= at) parts.first.add(from);
    if (from[axis] >= at) parts.second.add(from);
    if ((from[axis] < at && to[axis] > at) || (from[axis] > at && to[axis] < at)) {
      dvec2 crossing = glm::mix(from, to, (at - from[axis]) / (to[axis] - from[axis]));
      crossing[axis] = at;
      parts.first.add(crossing);
      parts.second.add(crossing);
    }
  }
  return parts;
}

/// The polygon cut into `count` slices of equal size along an axis, from `first` on.
template <class Each>
void slice(Polygon polygon, int axis, double first, double size, int count, const Each& each) {
  for (int i = 1; i < count; ++i) {
    auto [before, after] = split(polygon, axis, first + size * i);
    each(before);
    polygon = after;
  }
  each(polygon);
}

}  // namespace

bool isUpright(const PixelQuad& quad) {
  constexpr double kPixel = 1;
  const auto& corners = quad.corners;
  return std::abs(corners[0].y - corners[1].y) <= kPixel && std::abs(corners[3].y - corners[2].y) <= kPixel &&
         std::abs(corners[0].x - corners[3].x) <= kPixel && std::abs(corners[1].x - corners[2].x) <= kPixel;
}

void cutUpright(const PixelQuad& quad, dvec2 viewport, std::vector<UprightPiece>& pieces) {
  const auto& corners = quad.corners;
  // The quad made exactly upright, on whole pixels: its left, right, bottom and top.
  const dvec2 first{std::round((corners[0].x + corners[3].x) / 2), std::round((corners[0].y + corners[1].y) / 2)};
  const dvec2 third{std::round((corners[1].x + corners[2].x) / 2), std::round((corners[3].y + corners[2].y) / 2)};
  // Near the view, so that a cut lies out of sight.
  const dvec2 roomLow = -viewport, roomHigh = 2.0 * viewport;
  const Spans across = spansOf(first.x, third.x, quad.texelsAtFirst.x, quad.texelsAtThird.x, roomLow.x, roomHigh.x);
  const Spans up = spansOf(first.y, third.y, quad.texelsAtFirst.y, quad.texelsAtThird.y, roomLow.y, roomHigh.y);
  for (const Span& x : across) {
    for (const Span& y : up) {
      const dvec2 from = glm::round(glm::mix(first, third, dvec2{x.fromShare, y.fromShare}));
      const dvec2 to = glm::round(glm::mix(first, third, dvec2{x.toShare, y.toShare}));
      const dvec2 fromTexels{x.fromTexel, y.fromTexel}, toTexels{x.toTexel, y.toTexel};
      UprightPiece piece{glm::min(from, to), glm::max(from, to), fromTexels, toTexels};
      for (int axis = 0; axis < 2; ++axis) {
        if (from[axis] > to[axis]) std::swap(piece.texelsAtTopLeft[axis], piece.texelsAtBottomRight[axis]);
      }
      const bool isSeen = glm::all(glm::lessThan(piece.topLeft, viewport)) &&
                          glm::all(glm::greaterThan(piece.bottomRight, dvec2{0})) &&
                          glm::all(glm::lessThan(piece.topLeft, piece.bottomRight));
      if (isSeen) pieces.push_back(piece);
    }
  }
}

void cutTurned(const PixelQuad& quad, dvec2 viewport, double largestPiece, std::vector<TexelTriangle>& triangles) {
  const dvec2 origin = quad.corners[0];
  const dvec2 across = quad.corners[1] - origin, up = quad.corners[3] - origin;
  const auto cross = [](dvec2 a, dvec2 b) { return a.x * b.y - a.y * b.x; };
  const double area = cross(across, up);
  if (!(std::abs(area) >= 1)) return;  // less than a pixel, or not finite
  const auto texelsAt = [&](dvec2 pixel) {
    const dvec2 share{cross(pixel - origin, up) / area, cross(across, pixel - origin) / area};
    return glm::mix(quad.texelsAtFirst, quad.texelsAtThird, glm::clamp(share, 0.0, 1.0));
  };

  // The quad as an exact parallelogram, from the corner whose diagonal falls from top left to bottom right where one
  // does: an uncut quad is then drawn as it always was.
  const dvec2 diagonal = up + across;
  const std::array<dvec2, 4> shape{origin, origin + across, origin + diagonal, origin + up};
  const size_t start = diagonal.x * diagonal.y > 0 ? 0 : 1;
  Polygon polygon;
  for (size_t i = 0; i < shape.size(); ++i) polygon.add(shape[(start + i) % shape.size()]);
  for (int axis = 0; axis < 2; ++axis) {
    polygon = split(polygon, axis, 0).second;
    polygon = split(polygon, axis, viewport[axis]).first;
  }
  if (polygon.count < 3) return;

  dvec2 low = polygon.corners[0], high = low;
  for (size_t i = 1; i < polygon.count; ++i) {
    low = glm::min(low, polygon.corners[i]);
    high = glm::max(high, polygon.corners[i]);
  }
  const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil((high - low) / largestPiece)), glm::ivec2{1});
  const dvec2 cell = (high - low) / dvec2(cells);
  const auto fan = [&](const Polygon& piece) {
    for (size_t i = 1; i + 1 < piece.count; ++i) {
      TexelTriangle& triangle = triangles.emplace_back();
      for (size_t corner = 0; corner < triangle.size(); ++corner) {
        const dvec2 at = piece.corners[corner == 0 ? 0 : i + corner - 1];
        triangle[corner] = {glm::round(at), texelsAt(at)};
      }
    }
  };
  slice(polygon, 0, low.x, cell.x, cells.x,
        [&](const Polygon& column) { slice(column, 1, low.y, cell.y, cells.y, fan); });
}

}  // namespace host
