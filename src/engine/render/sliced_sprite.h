#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A frame of any size: the four quarters of the picture go in the corners of `area` as they are, and only its middle
/// row and column are stretched between them.
class SlicedSprite : public Sprite {
 public:
  SlicedSprite(const Picture& frame, Rect covered, Sorting initialSorting) : Sprite(&frame, initialSorting) {
    area = covered;
  }

 protected:
  void addQuads(DrawList& list) const override;
};

}  // namespace engine
