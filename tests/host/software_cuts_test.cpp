#include "host/software_cuts.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>

namespace tests {
namespace {

using glm::dvec2;
using host::PixelQuad;

constexpr dvec2 kView{1280, 720};
constexpr double kLargestPiece = 192;
// Texels of the menu's Play button, from its bottom left to its top right on a page that counts rows downwards.
constexpr dvec2 kFirstTexels{2330, 316}, kThirdTexels{2630, 1};

/// A quad about the middle of the view, by its sides in pixels: `up` counts downwards on the screen.
PixelQuad quadAbout(dvec2 middle, dvec2 across, dvec2 up) {
  const dvec2 first = middle - (across + up) / 2.0;
  return {{first, first + across, first + across + up, first + up}, kFirstTexels, kThirdTexels};
}

dvec2 turned(dvec2 side, double degrees) {
  const double radians = glm::radians(degrees);
  return {side.x * std::cos(radians) + side.y * std::sin(radians),
          -side.x * std::sin(radians) + side.y * std::cos(radians)};
}

double cross(dvec2 a, dvec2 b) { return a.x * b.y - a.y * b.x; }

/// Where a point lies on the quad, as shares of its sides; none for a quad of no area.
dvec2 sharesOf(const PixelQuad& quad, dvec2 point) {
  const dvec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
  const dvec2 from = point - quad.corners[0];
  return dvec2{cross(from, up), cross(across, from)} / cross(across, up);
}

dvec2 texelsAt(const PixelQuad& quad, dvec2 point) {
  return glm::mix(quad.texelsAtFirst, quad.texelsAtThird, sharesOf(quad, point));
}

/// The texels that one pixel spans on the quad, along its longer way.
double texelsAPixel(const PixelQuad& quad) {
  const dvec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
  const dvec2 texels = glm::abs(quad.texelsAtThird - quad.texelsAtFirst);
  const double area = std::abs(cross(across, up));
  return (texels.x * glm::length(up) + texels.y * glm::length(across)) / area;
}

/// Calls `each` at points of the view well inside the quad, a pixel and a half from its sides and the view's edges,
/// off the whole and half pixels on which the pieces' corners lie.
void forPointsWellInside(const PixelQuad& quad, const std::function<void(dvec2)>& each) {
  constexpr double kStep = 7, kMargin = 1.5;
  const dvec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
  const dvec2 margin = kMargin * dvec2{glm::length(up), glm::length(across)} / std::abs(cross(across, up));
  for (double y = kMargin + 0.37; y < kView.y - kMargin; y += kStep) {
    for (double x = kMargin + 0.61; x < kView.x - kMargin; x += kStep) {
      const dvec2 shares = sharesOf(quad, {x, y});
      if (glm::all(glm::greaterThan(shares, margin)) && glm::all(glm::lessThan(shares, 1.0 - margin))) each({x, y});
    }
  }
}

/// The barycentric weights of a point in a triangle, if it lies within it.
std::optional<glm::dvec3> weightsIn(const host::TexelTriangle& triangle, dvec2 point) {
  const dvec2 a = triangle[0].pixel, b = triangle[1].pixel, c = triangle[2].pixel;
  const double area = cross(b - a, c - a);
  if (area == 0) return std::nullopt;
  const glm::dvec3 weights{cross(b - point, c - point) / area, cross(c - point, a - point) / area,
                           cross(a - point, b - point) / area};
  if (glm::any(glm::lessThan(weights, glm::dvec3{0}))) return std::nullopt;
  return weights;
}

const struct TurnedCase {
  const char* what;
  PixelQuad quad;
} kTurned[]{
    {"turned by 30 degrees within the view", quadAbout({500, 300}, turned({300, 0}, 30), turned({0, -200}, 30))},
    {"turned and mirrored", quadAbout({700, 400}, turned({-400, 0}, 10), turned({0, -300}, 10))},
    {"turned and reaching far beyond the view", quadAbout({640, 360}, turned({1e6, 0}, 45), turned({0, -1e6}, 45))},
    {"sheared to 1 by 1000", quadAbout({640, 360}, {5.1e6, -5.1e3}, {-5.1e6, -5.1e3})},
    {"nearly a line", quadAbout({640, 360}, turned({2e6, 0}, 20), turned({0, -4}, 20))},
    {"in part off the view", quadAbout({0, 720}, turned({600, 0}, 15), turned({0, -500}, 15))}};

void PrintTo(const TurnedCase& shape, std::ostream* out) { *out << shape.what; }

class TurnedQuad : public testing::TestWithParam<TurnedCase> {};

// Each point of the quad in view is drawn once, with the texels that lie there, by triangles small enough for the
// software renderer and no more of them than the view has room for.
TEST_P(TurnedQuad, IsCutIntoSmallTrianglesThatCoverWhatIsInViewOnceWithItsTexels) {
  const PixelQuad& quad = GetParam().quad;
  std::vector<host::TexelTriangle> triangles;
  host::cutTurned(quad, kView, kLargestPiece, triangles);
  ASSERT_FALSE(triangles.empty());
  const glm::ivec2 mostCells = glm::ivec2(glm::ceil(kView / kLargestPiece));
  constexpr int kMostTrianglesACell = 10;
  EXPECT_LE(triangles.size(), static_cast<size_t>(mostCells.x * mostCells.y * kMostTrianglesACell));
  for (const host::TexelTriangle& triangle : triangles) {
    dvec2 low{INFINITY}, high{-INFINITY};
    for (const host::TexelCorner& corner : triangle) {
      EXPECT_EQ(corner.pixel, glm::round(corner.pixel));
      low = glm::min(low, corner.pixel);
      high = glm::max(high, corner.pixel);
    }
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(low, dvec2{0})) && glm::all(glm::lessThanEqual(high, kView)));
    EXPECT_LE(std::max(high.x - low.x, high.y - low.y), kLargestPiece + 1);
  }

  const double tolerance = texelsAPixel(quad);  // what rounding the corners to whole pixels moves
  int points = 0;
  forPointsWellInside(quad, [&](dvec2 point) {
    ++points;
    int covering = 0;
    for (const host::TexelTriangle& triangle : triangles) {
      const std::optional<glm::dvec3> weights = weightsIn(triangle, point);
      if (!weights) continue;
      ++covering;
      const dvec2 texels =
          (*weights)[0] * triangle[0].texels + (*weights)[1] * triangle[1].texels + (*weights)[2] * triangle[2].texels;
      EXPECT_NEAR(glm::distance(texels, texelsAt(quad, point)), 0, tolerance) << point.x << ", " << point.y;
    }
    EXPECT_EQ(covering, 1) << point.x << ", " << point.y;
  });
  EXPECT_GT(points, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TurnedQuad, testing::ValuesIn(kTurned));

TEST(TurnedQuad, OfLessThanAPixelOrWhollyOutOfViewGivesNoTriangles) {
  for (const PixelQuad& quad : {quadAbout({640, 360}, {1e6, 0}, {0, -1e-7}),
                                quadAbout({-5000, 360}, turned({300, 0}, 30), turned({0, -300}, 30))}) {
    std::vector<host::TexelTriangle> triangles;
    host::cutTurned(quad, kView, kLargestPiece, triangles);
    EXPECT_THAT(triangles, testing::IsEmpty());
  }
}

const struct UprightCase {
  const char* what;
  PixelQuad quad;
  bool isWhole;
} kUpright[]{{"within the view", quadAbout({640, 360}, {300, 0}, {0, -315}), true},
             {"beyond the view but near it", quadAbout({640, 360}, {3000, 0}, {0, -2000}), true},
             {"magnified far", quadAbout({1080, 1300}, {16640, 0}, {0, -17472}), false},
             {"magnified far and mirrored", quadAbout({200, -500}, {-16640, 0}, {0, -17472}), false},
             {"magnified far, off whole pixels", quadAbout({1079.3, 1300.6}, {16641.7, 0}, {0, -17470.2}), false},
             {"so large that a texel is wider than the view", quadAbout({640, 360}, {7.2e6, 0}, {0, -7.2e6}), false}};

void PrintTo(const UprightCase& shape, std::ostream* out) { *out << shape.what; }

class UprightQuad : public testing::TestWithParam<UprightCase> {};

// The software renderer copies a box from whole texels, and takes the time of the whole box however little of it shows.
// So a quad that reaches far beyond the view is cut near it, at whole texels, and where a cut falls within a texel,
// that texel is stretched over the part of it that is in sight.
TEST_P(UprightQuad, IsCutNearTheViewIntoBoxesOfWholeTexelsThatCoverWhatIsInViewOnce) {
  const auto& [what, quad, isWhole] = GetParam();
  std::vector<host::UprightPiece> pieces;
  host::cutUpright(quad, kView, pieces);
  ASSERT_FALSE(pieces.empty());
  if (isWhole) {
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].texelsAtTopLeft, dvec2(kFirstTexels.x, kThirdTexels.y));
    EXPECT_EQ(pieces[0].texelsAtBottomRight, dvec2(kThirdTexels.x, kFirstTexels.y));
  }
  for (const host::UprightPiece& piece : pieces) {
    EXPECT_EQ(piece.topLeft, glm::round(piece.topLeft));
    EXPECT_EQ(piece.bottomRight, glm::round(piece.bottomRight));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(piece.topLeft, -kView)) &&
                glm::all(glm::lessThanEqual(piece.bottomRight, 2.0 * kView)));
    if (!isWhole) {
      EXPECT_EQ(piece.texelsAtTopLeft, glm::round(piece.texelsAtTopLeft));
      EXPECT_EQ(piece.texelsAtBottomRight, glm::round(piece.texelsAtBottomRight));
    }
  }

  const double tolerance = texelsAPixel(quad);
  forPointsWellInside(quad, [&](dvec2 point) {
    int covering = 0;
    for (const host::UprightPiece& piece : pieces) {
      if (glm::any(glm::lessThan(point, piece.topLeft)) || glm::any(glm::greaterThan(point, piece.bottomRight))) {
        continue;
      }
      ++covering;
      const dvec2 exact = texelsAt(quad, point);
      const dvec2 texels = glm::mix(piece.texelsAtTopLeft, piece.texelsAtBottomRight,
                                    (point - piece.topLeft) / (piece.bottomRight - piece.topLeft));
      for (int axis = 0; axis < 2; ++axis) {
        const auto [low, high] = std::minmax({piece.texelsAtTopLeft[axis], piece.texelsAtBottomRight[axis]});
        if (high - low == 1 && !isWhole) {
          // One texel, stretched: what lies there is within it.
          EXPECT_THAT(exact[axis], testing::AllOf(testing::Ge(low - tolerance), testing::Le(high + tolerance)));
        } else {
          EXPECT_NEAR(texels[axis], exact[axis], tolerance) << what << " at " << point.x << ", " << point.y;
        }
      }
    }
    EXPECT_EQ(covering, 1) << point.x << ", " << point.y;
  });
}

INSTANTIATE_TEST_SUITE_P(Shapes, UprightQuad, testing::ValuesIn(kUpright));

}  // namespace
}  // namespace tests
