#include "engine/render/sliced_sprite.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

void SlicedSprite::addQuads(DrawList& list) const {
  const Vec2 corner = glm::min(picture->bounds.size(), area->size()) / 2.0f;
  const std::array cuts{area->min, area->min + corner, area->max - corner, area->max};
  // The middle row and column stretch the texel at the centre. Of no width, they would be filled with the plain tint by
  // SDL's software renderer.
  const Vec2 halfTexel = picture->texel / 2.0f;
  const std::array uvCuts{picture->uv.min, picture->uv.centre() - halfTexel, picture->uv.centre() + halfTexel,
                          picture->uv.max};
  const Affine place = object().toScreenPlane();
  for (size_t row = 0; row + 1 < cuts.size(); ++row) {
    for (size_t column = 0; column + 1 < cuts.size(); ++column) {
      const auto cell = [=](const auto& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      list.add(picture->page, cell(uvCuts), cell(cuts), place, color);
    }
  }
}

}  // namespace engine
