#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace host {

/// A quad of the draw list on the screen, and the texels of its page that it shows.
struct PixelQuad {
  std::array<glm::dvec2, 4> corners;  // pixels from the view's top left: the picture's bottom left, bottom right,
                                      // top right and top left
  glm::dvec2 texelsAtFirst;           // the page's texels at the first corner, counted from its top left
  glm::dvec2 texelsAtThird;           // and at the third
};

/// An upright box of whole pixels, and the texels at its top left and bottom right corners. Cut from a quad, its
/// texels are whole, or one texel stretched over the part of it in sight.
struct UprightPiece {
  glm::dvec2 topLeft;
  glm::dvec2 bottomRight;
  glm::dvec2 texelsAtTopLeft;
  glm::dvec2 texelsAtBottomRight;
};

/// A corner of a triangle: where it lies, on whole pixels, and the texels there.
struct TexelCorner {
  glm::dvec2 pixel;
  glm::dvec2 texels;
};
using TexelTriangle = std::array<TexelCorner, 3>;

/// Whether each side of a quad is upright or level to within a pixel.
bool isUpright(const PixelQuad& quad);

/// SDL's software renderer copies an upright box from whole texels, as OpenGL draws it, but it takes time and memory
/// for the whole of what it is handed. So an upright quad that reaches further beyond the view than the view's own size
/// is cut to the part within that reach, into whole texels and, at each cut, the one texel that the cut falls within:
/// pieces whose texels are what they show. Pieces wholly out of the view, `viewport` pixels in size, are left out.
void cutUpright(const PixelQuad& quad, glm::dvec2 viewport, std::vector<UprightPiece>& pieces);

/// Its triangles take their texels from the wrong place once they are too large, and overflow into a crash beyond
/// that. So any other quad is cut to the part in view, in cells of at most `largestPiece` pixels a side: as many as
/// the view has room for, whatever the quad's shape. A quad of less than a pixel's area gives none.
void cutTurned(const PixelQuad& quad, glm::dvec2 viewport, double largestPiece, std::vector<TexelTriangle>& triangles);

}  // namespace host
