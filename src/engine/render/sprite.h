#pragma once

#include <optional>

#include "engine/assets/picture.h"
#include "engine/math/affine.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows one picture, or none.
class Sprite : public Renderer {
 public:
  Sprite(const Picture* shown, Sorting initialSorting) : Renderer(initialSorting), picture(shown) {}

  const Picture* picture;
  bool flipX = false;

  /// The picture is stretched over this area, in the object's own units, in place of its own bounds.
  std::optional<Rect> area;
  /// Repeats a tile along x for as far as the view reaches.
  bool isStrip = false;
  /// Draws the bottom row of pixels on downwards for this many units: the body of a wave or of the ground.
  float skirt = 0;

 protected:
  Rect localBounds() const override;
  void addQuads(DrawList& list) const override;

 private:
  Rect drawnArea() const { return area.value_or(picture->bounds); }
  /// One copy of the picture over `piece`, with its skirt.
  void addPiece(DrawList& list, const Rect& piece, const Affine& place) const;
};

}  // namespace engine
